#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class ContextualOffersModel;
class ContextualOffersPoolWidget;
class CurrencyWidget;
class CustomText;
class HB_StandardButton;
class ItemsConfigModel;
class PlayerProgressionModel;
class StoreModel;
class StoreOffer;
class StoreTileWidget;
class TimeModel;

/// What the player lacks for an action, with its icon, the amount needed and, for what refills with time, the next
/// refill; below, a tile for each offer that supplies it, and a way to all the offers. Nothing is bought here.
class ContextualOffersPopup final : public BasePopup<ContextualOffersPopup>
{
    DECLARE_TYPE(ContextualOffersPopup, BasePopup);

public:
    static void Describe(TypeBuilder<ContextualOffersPopup>& type);

    int Priority() const override { return PopupPriority::MID; }

private:
    void Initialize() override;
    void OnDestroy() override;

    Task<> RefreshAll();
    void RefreshInfo();
    void RefreshOffers();
    void RefreshButton();
    void RefreshTimer();
    std::string GetItemIconPath(uint32_t itemId) const;
    void OnOfferCliked(StoreOffer& offer);
    void OnSeeAllOffersButtonClicked(int state);
    void PopupClosed(IPopup& popup);
    void UnbindTimer();

    OrderedMap<uint32_t, std::string> attemptsIconPathByItemId;
    Handle<CurrencyWidget> _currencyPanel;
    Handle<CustomText> _offerTitle;
    Handle<CustomText> _offerDescription;
    Handle<SceneObject> _contextualItemInfoParent;
    Handle<CustomText> _refillInfo;
    Handle<CustomText> _currencyNeeds;
    Handle<Image> _itemIcon;
    Handle<ContextualOffersPoolWidget> _storeOffersPool;
    Handle<HB_StandardButton> _seeAllOffersButton;
    Ref<Sprite> currencyIcon;

    Handle<ContextualOffersModel> contextualModel;
    Handle<ItemsConfigModel> itemsModel;
    Handle<StoreModel> storeModel;
    Handle<PlayerProgressionModel> playerProgressionModel;
    Handle<TimeModel> timeModel;
    Handle<ApplicationStateProxyService> stateProxyService;

    /// Reused by the refill line, which is rebuilt every second.
    std::string stringBuilder;
};

} // namespace Halberd
