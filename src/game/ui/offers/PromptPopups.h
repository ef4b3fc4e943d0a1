#pragma once

#include "base/tasks/Task.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CurrencyWidget;
class CustomText;
class GearsConfigModel;
class HB_TitlePriceButton;
class ItemPoolWidget;
class ItemsConfigModel;
class LootTablesConfigModel;
class PlayerProgressionModel;
class PromptModel;
class PromptOffer;
class StoreModel;
class StoreOffer;
class StoreTileWidget;

/// What every prompt popup does: it takes the prompt on show from the prompt model, two frame ends after it was placed,
/// and fills its layout. No prompt popup buys anything; a tap leads to the offer's screen.
class PromptPopupBase : public IPopup
{
    DECLARE_TYPE(PromptPopupBase, IPopup);

public:
    static void Describe(TypeBuilder<PromptPopupBase>& type);

protected:
    void Initialize() override;
    virtual void CustomRefreshAll() = 0;

    /// Makes the offer the store's current one and opens its content screen, a gacha's or the store's.
    void GoToOffer(StoreOffer& offer);

    Handle<CustomText> _title;
    Handle<PromptModel> promptModel;
    Handle<StoreModel> storeModel;
    Handle<ItemsConfigModel> itemsModel;
    Handle<GearsConfigModel> gearsConfigModel;
    Handle<PlayerProgressionModel> playerProgressionModel;
    Ref<PromptOffer> currentOffer;

private:
    Task<> RefreshAll();
};

/// The base of the popups of prompts, `T` being the popup itself.
template <class T>
class AbstractPromptPopup : public PromptPopupBase
{
    DECLARE_TYPE(AbstractPromptPopup, PromptPopupBase);

public:
    static Handle<T> Open() { return BasePopup<T>::Open(); }
};

/// The one-offer layouts: the player's stock of the offer's currency beside it.
class SinglePromptPopupBase : public PromptPopupBase
{
    DECLARE_TYPE(SinglePromptPopupBase, PromptPopupBase);

public:
    static void Describe(TypeBuilder<SinglePromptPopupBase>& type);

protected:
    void CustomRefreshAll() override;

    /// The offer of the first prompt.
    Ref<StoreOffer> FirstOffer() const;

    Handle<CurrencyWidget> _currencyPanel;
    Ref<Sprite> _currencyIcon;
};

template <class T>
class AbstractSinglePromptPopup : public SinglePromptPopupBase
{
    DECLARE_TYPE(AbstractSinglePromptPopup, SinglePromptPopupBase);

public:
    static Handle<T> Open() { return BasePopup<T>::Open(); }
};

/// A prompt of one offer, shown as its store tile.
class BasicPromptPopup final : public AbstractSinglePromptPopup<BasicPromptPopup>
{
    DECLARE_TYPE(BasicPromptPopup, AbstractSinglePromptPopup);

public:
    static void Describe(TypeBuilder<BasicPromptPopup>& type);

private:
    void Initialize() override;
    void OnDestroy() override;
    void CustomRefreshAll() override;
    void OnOfferCliked(StoreOffer& offer);

    Handle<StoreTileWidget> _storeOffer;
};

/// A prompt of one offer with art of its own: background, item, title, description, possible rewards, its end and a
/// button to the offer.
class AdvancedPromptPopup final : public AbstractSinglePromptPopup<AdvancedPromptPopup>
{
    DECLARE_TYPE(AdvancedPromptPopup, AbstractSinglePromptPopup);

public:
    static void Describe(TypeBuilder<AdvancedPromptPopup>& type);

    static constexpr char DEFAULT_BACKGROUND[] = "UI\\Store\\PromptOfferBackgrounds\\PopupBgGeneric";

private:
    void Initialize() override;
    void CustomRefreshAll() override;
    void RefreshPossibleRewards(const StoreOffer& offer);
    void RefreshLifetime(const StoreOffer& offer);
    void RefreshBuyButton(const StoreOffer& offer);
    void OnOfferCliked(int state);

    Handle<Image> _backgroundImage;
    Handle<Image> _itemImage;
    Handle<CustomText> _offerTitle;
    Handle<CustomText> _offerDescription;
    Handle<CustomText> _offerLifetime;
    Handle<ItemPoolWidget> _possibleRewards;
    Handle<HB_TitlePriceButton> _buyButton;
    Handle<LootTablesConfigModel> _lootTableModel;
};

} // namespace Halberd
