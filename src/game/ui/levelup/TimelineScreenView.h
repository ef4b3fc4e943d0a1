#pragma once

#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
class Graphic;
class Sprite;
class Template;
} // namespace Engine

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class CapTilePoolWidget;
class CustomText;
class HB_StandardButton;
class ItemsConfigModel;
class LootTablesConfigModel;
class MotionGroup;
class MotionSequenceWithEqualDelay;
class PlayerProgressionModel;
class PlayerSessionModel;
class RewardsWidget;
class TimelineWidget;
class TutorialModel;
class UIModel;
class UnlockablesConfigModel;
struct ValueChangedData;

/// The screen of the level-up timeline. Opened on its own it shows where the player stands; after a level-up it plays
/// the step to the new level, then the raised caps and the level's rewards, and for a big unlock the detail view first.
class TimelineScreenView final : public VantorComplientView
{
    DECLARE_TYPE(TimelineScreenView, VantorComplientView);

public:
    static void Describe(TypeBuilder<TimelineScreenView>& type);

    static constexpr char ANIMATIONNAME_BUTTONSAPPEAR[] = "Timeline_ShowButtons";

    /// The lines of the caps that rose from the level before to this one, then that of the soldiers' level.
    static std::vector<ValueChangedData> GetChangedCapsList(const PlayerProgressionModel& player,
                                                            const ItemsConfigModel& items, Ref<Sprite> levelUpSprite);

    bool IsLevelUp() const { return _isLevelUp; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckViewActivate(const Vantor::StateController* state);
    bool HasJustLeveledUp() const;
    void SetupTimelineWidget();
    void SetupButtons();
    void SetupCaps();
    void SetupRewards();
    void ShowRewardTexts(bool isShown);
    void StartStep1();
    void OnTransitionInOver();
    Task<> RunStep3After(float delay);
    void Step3();
    void Step4();
    void OnContinueClicked(int state);
    void OnSoldierClicked(int state);
    void UnloadScenes();

    bool IS_TIMELINE_FORCED = false;
    Handle<SceneObject> _root;
    Handle<TimelineWidget> _timeline;
    Handle<SceneObject> _playerDataParent;
    Ref<Template> _playerDataTemplate;
    Handle<RewardsWidget> _rewardWidget;
    Handle<CapTilePoolWidget> _capTilePool;
    Handle<CustomText> _currentLevelText;
    Handle<CustomText> _rewardsText;
    Handle<MotionSequenceWithEqualDelay> _capsMotionSequence;
    Handle<HB_StandardButton> _continueButton;
    Handle<HB_StandardButton> _soldierButton;
    Handle<Graphic> _raycastBlocker;
    Handle<MotionGroup> _bottomAppearanceMotion;
    Handle<Animator> _animator;
    float _thirdStepDelay = 1;
    Ref<Sprite> _levelUpSprite;

    Handle<ItemsConfigModel> _itemsModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<UnlockablesConfigModel> _unlockableModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<UIModel> _uiModel;
    Handle<ApplicationStateProxyService> _stateProxyService;

    const TypeInfo* _previousState = nullptr;
    bool _isLevelUp = false;
    std::string _levelFormat;
};

} // namespace Halberd
