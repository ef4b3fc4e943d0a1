#pragma once

#include "base/math/Curve.h"
#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
class Template;
class Graphic;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class ApplicationStateProxyService;
class GachaItemTilePoolWidget;
class GachaItemTileWidget;
class GachaSequenceService;
class GearsConfigModel;
class HB_StandardButton;
class ItemConfig;
class ItemsConfigModel;
class PlayerSessionModel;
class SkipMotionButton;
class StoreModel;
class StoreOffer;
class TutorialModel;
class UIModel;
enum class ItemType : uint32_t;
struct RewardList;

/// The last screen of a gacha: a row of a tile for each reward, stacked at first, spread out, then revealed one by one
/// with a flash and an effect as strong as the reward is rare, while the row scrolls on to the next. A tap skips to the
/// revealed row; continue goes back to where the gacha was opened.
class GachaPurchasedView final : public VantorComplientView
{
    DECLARE_TYPE(GachaPurchasedView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GachaPurchasedView>& type);

    /// The rarity from 1 to 4 that a reward's effects show.
    static int GetFakeRarity(ItemType type, uint32_t id);

    /// What the console is told of a reward that can have no tile: unknown, or without an icon.
    static std::string InvalidItemWarning(const ItemConfig* config);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void OnStateChanged(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    void EnableTapToSkip(bool enable);
    void RefreshRewards();
    Task<> PlayRevealSequence();
    Task<> ScrollToNextReward(float from, float to);
    Task<> InitializeLayout();
    void CentreTheEndTiles();
    void OnScreenResized();
    Task<> FollowScreenShape(float scrolled);
    void SkipRevealSequence();
    void FinalizeSequence();
    void EnableGraphicRaycasters(bool enable);
    void StopRoutines(std::vector<Handle<Routine>>& routines);
    void SetLayoutSpacing(float spacing);
    void SendUIEvent(const std::string& name);
    int RarityOfTile(const GachaItemTileWidget& tile) const;

    void OnSkipButtonClicked(int state);
    void OnContinueButtonClicked(int state);
    void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots);

    Handle<SceneObject> _root;
    Handle<SceneObject> _background;
    Handle<SceneObject> _buttonPanel;
    Handle<Animator> _scaledCanvasAnimator;
    Ref<Template> _gachaItemTemplate;
    Handle<RectTransform> _gachaItemParent;
    Handle<HB_StandardButton> _continueButton;
    Handle<HorizontalLayoutGroup> _itemsLayoutGroup;
    Handle<ScrollView> _scrollRect;
    Handle<SkipMotionButton> _skipButton;
    Curve _cardsAppearCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve _scrollCurve{{{.time = 0, .value = 0, .inTangent = 0, .outTangent = 1},
                        {.time = 1, .value = 1, .inTangent = 1, .outTangent = 0}}};
    /// Seconds, by rarity from 1.
    std::vector<float> _delayUntilScroll = {0.3f, 0.5f, 0.8f, 1.2f};
    /// Seconds.
    float _nextRevealDelay = 0.2f;
    Handle<Image> _fullScreeenFlash;
    Handle<RectTransform> _scaledCanvas;
    float _itemsSpacing = 32;

    Handle<GachaItemTilePoolWidget> tilePool;
    Handle<GachaSequenceService> _gachaSequenceService;
    Handle<StoreModel> _storeModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<UIModel> _uiModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<ApplicationStateProxyService> _stateProxyService;

    /// Of one tile, for the layout.
    float itemWidth = 164;
    /// The next display of the rewards shows them revealed at once.
    bool skipped = false;
    std::vector<Handle<Graphic>> graphicRaycasters;
    std::vector<Handle<Routine>> coPlayRevealSequence;
    std::vector<Handle<Routine>> coScrollToNextReward;
    Ref<StoreOffer> currentOffer;
};

} // namespace Halberd
