#pragma once

#include "framework/popups/BasePopup.h"

#include <utility>

namespace Halberd {

class CustomText;
class DateModel;
class LootTablesConfigModel;
class PlayerSessionModel;
class StoreModel;
class StoreOffer;
class StoreOfferFrequencyWidget;
class StoreTagPanelWidget;
class TimeModel;

/// A first-buy bonus or the like, as a line of a view: its title and the amount it adds.
using StoreOfferBonus = std::pair<std::string, int>;

/// What every view of one store offer shows the same way: its name, countdown, purchase frequency, tags, first-buy
/// bonus and quantity. The view sets `currentOffer` and refreshes; the hooks fill in what only it has.
///
/// Such views are scene components like any screen: they initialise themselves when they are created. They derive the
/// popup base so that one of them can also be opened as a popup, in which case the popup manager initialises it again,
/// which does nothing.
class StoreOfferViewBase : public IPopup
{
    DECLARE_TYPE(StoreOfferViewBase, IPopup);

public:
    static void Describe(TypeBuilder<StoreOfferViewBase>& type);

    /// The offer on display.
    Ref<StoreOffer> currentOffer;
    /// Null for a view without tags.
    StoreTagPanelWidget* TagPanel() const;

protected:
    void OnCreate() override;
    void Initialize() override;

    /// The title, the countdown and the frequency, when there is an offer.
    virtual void CommonRefresh();
    virtual void RefreshTitle();
    virtual void SpecificQuantityRefresh(int quantity, int bonus) = 0;
    virtual void SpecificBonusesRefresh(const std::vector<StoreOfferBonus>& bonuses) = 0;

    /// A listener of the clock tick, like the countdowns of the content views.
    void RefreshTimer();
    void RefreshFrequency();
    void RefreshVIP() {}
    void RefreshTags();
    void RefreshBonusAndQuantities(const StoreOffer& offer);

    /// An offer of the currency or the resources category whose main loot table exists.
    bool IsCurrencyOrResourceOffer() const;

    bool IsInitialized() const { return _isInitialized; }

    Handle<CustomText> _title;
    Handle<CustomText> _subtitle;
    Handle<CustomText> _timer;
    Handle<SceneObject> _timerIcon;
    Handle<StoreOfferFrequencyWidget> _frequencyWidget;
    Handle<StoreTagPanelWidget> _tagPanel;

    /// Reused by every text that is rebuilt each second.
    std::string stringBuilder;

    Handle<DateModel> _dateModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<StoreModel> _storeModel;
    Handle<LootTablesConfigModel> _lootTablesConfigModel;
    Handle<TimeModel> _timeModel;

private:
    bool _isInitialized = false;
};

/// The base of every view of one store offer, such as a store tile. `T` is the view itself, which may be opened as a
/// popup of its own.
template <class T>
class AbstractStoreOfferView : public StoreOfferViewBase
{
    DECLARE_TYPE(AbstractStoreOfferView, StoreOfferViewBase);

public:
    static Handle<T> Open() { return BasePopup<T>::Open(); }
};

} // namespace Halberd
