#pragma once

#include "game/data/player/RewardList.h"
#include "game/ui/store/AbstractStoreOfferView.h"

namespace Engine {
class Image;
}

namespace Halberd {

class ContextualOffersModel;
class EventModel;
class GearsConfigModel;
class ItemConfig;
class ItemsConfigModel;
class PlayerProgressionModel;

/// The full view of the store model's current offer: besides what every offer view shows, the currency in the header
/// bar, the panel of a contextual offer (what the player lacks, and when it refills) and the bookkeeping after a
/// purchase.
class StoreContentViewBase : public StoreOfferViewBase
{
    DECLARE_TYPE(StoreContentViewBase, StoreOfferViewBase);

public:
    static void Describe(TypeBuilder<StoreContentViewBase>& type);

    /// Unload the offer and currency-need pictures when the view goes.
    bool autoReleaseResources = true;

protected:
    void Initialize() override;
    void OnDestroy() override;

    /// Takes the offer from the store model first.
    void CommonRefresh() override;
    virtual void RefreshContextualOfferSpecificInfo();
    virtual std::string GetOfferDescription() const;
    virtual void SetCurrencyHeader(const ItemConfig& currencyConfig) = 0;
    virtual void HideCurrencyHeader() = 0;

    /// For the offer on display, keeps its loot for a later restore.
    virtual void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots);

    void RefreshHeaderCurrency();
    void SetItemId();
    std::string GetItemIconPath(uint32_t id) const;
    void UnbindClockTick();

    // The countdowns of the refill panel, bound to the clock tick.
    void RefreshCampaignAttemptsTimer();
    void RefreshEventAttemptsTimer();
    void RefreshCyclicShopTimer() {}
    void RefreshOtherTimer();

    Handle<Image> _offerIcon;
    Handle<SceneObject> _contextualOfferInfoParent;
    Handle<SceneObject> _contextualOfferItemParent;
    Handle<CustomText> _refillInfo;
    Handle<CustomText> _missingInfo;
    Handle<CustomText> _currencyNeeds;
    Handle<Image> _currencyNeedsIcon;
    Handle<CustomText> _contextualOfferDescription;

    /// The item whose refill the panel counts down to.
    uint32_t itemId = 0;
    Ref<ItemConfig> energyItem;

    Handle<EventModel> _eventModel;
    Handle<ContextualOffersModel> _contextualOffersModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;

private:
    void BindCountdown(void (StoreContentViewBase::*countdown)());
    void ShowRefillText();
};

/// The base of the full views of one offer. `T` is the view itself, which may be opened as a popup of its own.
template <class T>
class AbstractStoreContentView : public StoreContentViewBase
{
    DECLARE_TYPE(AbstractStoreContentView, StoreContentViewBase);

public:
    static Handle<T> Open() { return BasePopup<T>::Open(); }
};

} // namespace Halberd
