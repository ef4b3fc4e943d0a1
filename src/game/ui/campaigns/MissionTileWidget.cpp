/*
 * Draws the tiles of a mission list: one kind for a mission, one for the chapter's briefing. A
 * mission tile must go through InitVerticalScrollTileContent before SetMissionTile, since the
 * objectives widget is made there and then used without a test. SetMissionTile rewrites the whole
 * tile from its arguments, so a reused tile does not show the previous mission's state. The
 * briefing tile is set through several separate calls and reports its own clicks, one frame late.
 * Setting a selected mission or a visible briefing also dispatches an event by name.
 */
#include "game/ui/campaigns/MissionTileWidget.h"

#include "base/tasks/Waits.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/SwapColorMaterialBehaviour.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using namespace CustomColorHelper;

namespace {

// Not the same as 0: an unlocked mission with 0 still shows its objectives, while -1 hides them.
constexpr int NO_OBJECTIVES = -1;

} // namespace

void MissionTileWidget::Describe(TypeBuilder<MissionTileWidget>& type)
{
    type.Field("lockIconImage", &Self::_lockIconImage).Required();
    type.Field("completedFeedback", &Self::_completedFeedback).Required();
    type.Field("rewardIcon", &Self::_rewardIcon).Required();
    type.Field("warningSign", &Self::_warningSign).Required();
    type.Field("bossParent", &Self::_bossParent).Required();
    type.Field("difficulty", &Self::_difficulty).Required();
    type.Field("rewardText", &Self::_rewardText).Required();
    type.Field("lockedText", &Self::_lockedText).Required();
    type.Field("rewardSwapMaterialBehaviour", &Self::rewardSwapMaterialBehaviour).Required();
    type.Field("missionObjectiveTemplate", &Self::_missionObjectiveTemplate).Required();
    type.Field("missionObjectiveParent", &Self::_missionObjectiveParent).Required();
}

// Both searches include inactive children, so the parts are found even if they start hidden. The
// tutorial element may be missing, which BindToTutorial allows for.
void MissionTileWidget::OnCreate()
{
    _missionName = Owner().GetComponentInChildren<CustomText>(Inactive::INCLUDE);
    _tutorialElement = Owner().GetComponentInChildren<TutorialElementView>(Inactive::INCLUDE);
}

void MissionTileWidget::InitVerticalScrollTileContent()
{
    _lockIconImage->SetColor(LOCKED_BLUE_02);
    _warningSign->SetColor(ALERT_RED);
    // The objectives are made once per tile; a repeated call just resets the two colours above.
    if (_missionObjectiveWidget) {
        return;
    }
    SceneObject& objectives = Instantiate(*_missionObjectiveTemplate, &_missionObjectiveParent->Owner());
    objectives.transform.SetLocalScale(Math::ONE);
    RectTransform& rect = RectTransform::Of(objectives);
    // Anchors at opposite corners with zero offsets stretch the objectives over their parent,
    // whatever its size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    _missionObjectiveWidget = &objectives.RequireComponent<MissionObjectiveWidget>();
    _missionObjectiveWidget->Init();
}

// Valid only after InitVerticalScrollTileContent, which creates the widget behind this reference.
MissionObjectiveWidget& MissionTileWidget::missionObjectiveWidget() const
{
    return *_missionObjectiveWidget;
}

void MissionTileWidget::SetMissionTile(int, const std::string& battleName, const std::string& difficultyText,
                                       bool isUnlocked, int nbObjectivesCompleted, bool setObjectivesWithAnimation,
                                       bool isSelected, Ref<Sprite> rewardIcon, const std::string& rewardText,
                                       bool hasBoss, bool isDifficult, bool isCompletedOneShotMission)
{
    _missionName->SetText(battleName);
    _difficulty->SetText(difficultyText);

    // Selection changes the colour of a locked mission only; an unlocked one has the same title
    // colour either way.
    Color nameColour = TILE_TITLE_BLUE;
    if (!isUnlocked) {
        nameColour = isSelected ? LOCKED_BLUE_02 : LOCKED_BLUE_01;
    }
    // A mask of -1 stands for a mission without objectives.
    const bool showsObjectives = isUnlocked && nbObjectivesCompleted != NO_OBJECTIVES;
    _missionObjectiveWidget->Owner().SetActive(showsObjectives);
    // While hidden, the objectives keep their last mask, which is replaced before they matter
    // again.
    if (showsObjectives) {
        _missionObjectiveWidget->SetObjective(nbObjectivesCompleted, setObjectivesWithAnimation);
    }
    _missionName->SetColor(nameColour);
    _difficulty->SetColor(nameColour);
    _lockedText->SetColor(nameColour);
    _lockIconImage->SetColor(nameColour);
    _rewardText->SetColor(isUnlocked ? PUR_WHITE : LOCKED_BLUE_03);

    // A one-shot mission already completed has no reward left to show, and neither has one without
    // an icon. The result is stored because the icon is moved away below and can no longer be
    // tested after that.
    const bool showsReward = !isCompletedOneShotMission && rewardIcon;
    _rewardIcon->Owner().SetActive(showsReward);
    // The text depends on the icon: without a reward it is hidden even if it is not empty, and an
    // icon may stand without text.
    _rewardText->Owner().SetActive(showsReward && !rewardText.empty());
    if (showsReward) {
        _rewardIcon->SetSprite(std::move(rewardIcon));
        if (isUnlocked) {
            rewardSwapMaterialBehaviour->ResetColorMaterial();
        } else {
            rewardSwapMaterialBehaviour->SaveAndSetColorMaterial();
        }
        _rewardText->SetText(rewardText);
    }

    _lockIconImage->Owner().SetActive(!isUnlocked);
    _completedFeedback->SetActive(isCompletedOneShotMission);
    _bossParent->SetActive(hasBoss);
    _warningSign->Owner().SetActive(isDifficult);

    // The event goes out on every call for a selected tile, so refreshing the list sends it again
    // and not just a new selection.
    if (isSelected) {
        GameAccessor::Dispatch(SendSingleEventCommand{.eventName = hasBoss ? "EvBoss" : "EvNoBoss"});
    }
    // Activated last, once filled; this also brings back a tile that was hidden while it was not
    // needed.
    Owner().SetActive(true);
}

void MissionTileWidget::BindToTutorial(uint32_t missionId)
{
    if (_tutorialElement) {
        _tutorialElement->SetRef(missionId);
    }
}

void MissionBriefTileWidget::Describe(TypeBuilder<MissionBriefTileWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("fileIcon", &Self::fileIcon).Required();
    type.Field("videoIcon", &Self::videoIcon).Required();
    type.Field("lockedFileSprite", &Self::lockedFileSprite).Required();
    type.Field("unlockedFileSprite", &Self::unlockedFileSprite).Required();
    type.Field("lockedVideoSprite", &Self::lockedVideoSprite).Required();
    type.Field("unlockedVideoSprite", &Self::unlockedVideoSprite).Required();
}

void MissionBriefTileWidget::OnCreate()
{
    _tileButton = &Owner().RequireComponent<HB_BaseButton>();
    _tileButton->onClick.Add({this, &Self::OnClicked});
}

void MissionBriefTileWidget::OnDestroy()
{
    // The button handle is filled in OnCreate and may be empty by now, so it is tested before the
    // handler is removed.
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
}

// The click is not passed on directly but through a routine, so the listeners run on the next
// frame, after the button's own click handling has ended.
void MissionBriefTileWidget::OnClicked(int)
{
    StartRoutine(RaiseNextFrame());
}

Task<> MissionBriefTileWidget::RaiseNextFrame()
{
    co_await NextFrame();
    // The briefing has no index of its own in a list, so listeners receive a fixed 0.
    onTileClicked.Execute(0);
}

void MissionBriefTileWidget::SetBriefingTile(bool showIngameDescription, bool unlocked, bool isSelected)
{
    // A chapter without a description hides the tile and stops: no event is sent, and the unlocked
    // state and the button keep their earlier values.
    if (!showIngameDescription) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    // This switches the image component, while SetVideoIcon switches the object that holds it. The
    // icon appears only when both are on, so neither call can override the other.
    videoIcon->SetEnabled(Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED);
    _isUnlocked = unlocked;

    // The event's name starts with the scene object's name, so renaming that object changes the
    // event that is sent.
    const std::string eventName = Owner().Name() + std::string(TileStateEventSuffix(unlocked, isSelected));
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = eventName, .isDelayed = true});
    // A briefing already selected cannot be clicked again.
    _tileButton->interactable = !isSelected;
}

void MissionBriefTileWidget::SetFileIcon(bool isChapterUnlocked)
{
    fileIcon->SetSprite(isChapterUnlocked ? unlockedFileSprite : lockedFileSprite);
}

void MissionBriefTileWidget::SetVideoIcon(bool isVideoExisting, bool isVideoUnlocked)
{
    videoIcon->Owner().SetActive(isVideoExisting);
    // Without a video the object is hidden and the sprite left as it was, since it does not show.
    if (isVideoExisting) {
        videoIcon->SetSprite(isVideoUnlocked ? unlockedVideoSprite : lockedVideoSprite);
    }
}

void MissionBriefTileWidget::SetBackgroundcolor(Color colour)
{
    _background->SetColor(colour);
}

} // namespace Halberd
