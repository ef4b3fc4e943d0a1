#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
class Image;
class ScrollView;
class Sprite;
} // namespace Engine

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class CustomText;
class GearsConfigModel;
class HB_StandardButton;
class ItemPoolWidget;
class ItemsConfigModel;
class StoreModel;

/// What a store purchase gave: its loot as tiles that come one after another, in a ceremony of the offer's rarity
/// (blue, magenta or yellow), with a button back to where the player came from.
class OfferPurchasedView final : public VantorComplientView
{
    DECLARE_TYPE(OfferPurchasedView, VantorComplientView);

public:
    static void Describe(TypeBuilder<OfferPurchasedView>& type);

    static constexpr int BLUE_FLARE_INDEX = 0;
    static constexpr int MAGENTA_FLARE_INDEX = 1;
    static constexpr int YELLOW_FLARE_INDEX = 2;
    static constexpr char YELLOW_BORDER[] = "#FFED33";
    static constexpr char PURPLE_BORDER[] = "#B07CFB";

    int CurrentTier() const { return currentTier; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState);
    void CheckViewActivate(const StateController* state);
    void RefreshRewards();
    void ApplyRarity(const std::string& borderColor);
    Task<> Ceremony();
    void OnContinueClicked(int);

    Handle<SceneObject> _root;
    Handle<ScrollView> _scrollRect;
    Handle<HB_StandardButton> _continueButton;
    Handle<CustomText> _title;
    Handle<ItemPoolWidget> _pool;
    Handle<Animator> _animator;
    Handle<Image> _rarityFlares;
    std::vector<Handle<Image>> _rarityColorImages;

    Handle<StoreModel> storeModel;
    Handle<ItemsConfigModel> itemsModel;
    Handle<GearsConfigModel> gearsConfigModel;
    Handle<ApplicationStateProxyService> stateProxyService;

    int currentTier = 0;
    /// By flare index, loaded on first use.
    std::array<Ref<Sprite>, 3> rarityFlareSprites;
};

} // namespace Halberd
