/*
 * Runs the chapter bar over the mission list, following the application state. Entering
 * PVEMissionChoiceState loads campaign and chapter from the battle context, draws the buttons, the
 * completion panel and the name, and then binds to the chapter and reward signals; any other state
 * hides the bar and unbinds them. Tapping a chapter stores it and dispatches a selection command,
 * but the redraw waits for currentPveChapterChanged. The drawing methods all work from
 * campaignConfig and currentChapterConfig, so these must be set before a refresh.
 */
#include "game/ui/campaigns/PveMissionChoiceHeaderView.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateMachine.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/ui/results/chapters/ChapterRewardPopUp.h"
#include "game/ui/results/chapters/CompletionPanelWidget.h"

#include <fmt/format.h>

namespace Halberd {

using ChapterState = ChapterButton::ChapterButtonStateEnum;

// These four are required because the methods below use them without a null check.
void PveMissionChoiceHeaderView::Describe(TypeBuilder<PveMissionChoiceHeaderView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("chapterCompletion", &Self::_chapterCompletion).Required();
    type.Field("chapterButtons", &Self::_chapterButtons).Required();
    type.Field("chapterName", &Self::_chapterName).Required();
}

// The models are fetched before the state is checked, since that check may at once read the
// context and draw the whole bar.
void PveMissionChoiceHeaderView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _campaignsModel = GetModel<CampaignsConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _lootTablesModel = GetModel<LootTablesConfigModel>();
    _chapterCompletion->Init({this, &Self::OnClaimRewardClicked}, /*displayMilestones=*/false);
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The mission state may already be current when the view becomes ready, and then no change
    // signal would come to open the bar.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void PveMissionChoiceHeaderView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Without this the state machine would go on calling a destroyed view.
    StateMachine().onStateChanged.RemoveAll(this);
    UnbindModels();
}

// Runs on destruction and on every state other than the mission choice, so it has to cope with
// models that were not resolved and with signals that are not bound.
void PveMissionChoiceHeaderView::UnbindModels()
{
    if (_playerSessionModel) {
        _playerSessionModel->currentPveChapterChanged.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->chapterRewardClaim.UnbindAll(this);
    }
}

void PveMissionChoiceHeaderView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void PveMissionChoiceHeaderView::CheckViewActivate(const StateController* state)
{
    // No current state counts as being outside the mission choice.
    if (!state || !state->Is<PVEMissionChoiceState>()) {
        _root->SetActive(false);
        UnbindModels();
        return;
    }
    // Context first, then drawing, then showing, so that the bar does not appear with the chapter
    // of an earlier visit.
    InitializeFromContext();
    RefreshAll();
    _root->SetActive(true);
    _playerSessionModel->currentPveChapterChanged.SetBound({this, &Self::CurrentChapterChanged}, true);
    _playerProgressionModel->chapterRewardClaim.SetBound({this, &Self::ChapterRewardClaimedHandler}, true);
}

void PveMissionChoiceHeaderView::SetCurrentChapterConfig(Ref<ChapterConfig> chapter)
{
    // Leaving early also leaves campaignConfig as it is.
    if (chapter == currentChapterConfig) {
        return;
    }
    currentChapterConfig = std::move(chapter);
    // A null chapter clears the campaign too, and RefreshChapterTiles then empties the bar.
    campaignConfig =
        currentChapterConfig ? _campaignsModel->campaignsById.At(currentChapterConfig->campaignId) : nullptr;
}

// Without a battle context the chapter and campaign from before stay in place.
void PveMissionChoiceHeaderView::InitializeFromContext()
{
    currentContext = _teamDeploymentModel->CurrentBattleContext();
    if (!currentContext) {
        return;
    }
    // The campaign is taken from the context first, so it is known even when the context names no
    // chapter. A newly set chapter then replaces it with its own campaign.
    if (currentContext->campaignId) {
        if (const Ref<CampaignConfig>* campaign = _campaignsModel->campaignsById.Find(*currentContext->campaignId)) {
            campaignConfig = *campaign;
        }
    }
    if (currentContext->chapterId) {
        const Ref<ChapterConfig>* chapter = _campaignsModel->chaptersById.Find(*currentContext->chapterId);
        SetCurrentChapterConfig(chapter ? *chapter : nullptr);
    }
}

void PveMissionChoiceHeaderView::RefreshAll()
{
    RefreshChapterTiles();
    RefreshChapterCompletion();
    _chapterName->SetText(currentChapterConfig ? Localization::GetReadable(currentChapterConfig->name, true)
                                               : ReadableText());
}

bool PveMissionChoiceHeaderView::IsChapterUnlocked(uint32_t chapterId) const
{
    return CampaignHelper::IsChapterUnlocked(chapterId, *_campaignsModel, *_playerProgressionModel);
}

void PveMissionChoiceHeaderView::RefreshChapterTiles()
{
    // With fewer than two chapters there is nothing to choose between, so the pool is closed with
    // no buttons in use.
    if (!campaignConfig || campaignConfig->orderedChapterIds.size() < 2) {
        _chapterButtons->EndOfRefresh(0);
        return;
    }
    const std::vector<uint32_t>& chapterIds = campaignConfig->orderedChapterIds;
    for (int index = 0; index < Count(chapterIds); ++index) {
        // Has to be asked before GetTile, which hands out the button for this index.
        const bool isNew = _chapterButtons->IsMissing(index);
        ChapterButton& button = _chapterButtons->GetTile(index);
        // Number and callbacks depend on the index alone, so they are set up once and stay right
        // when the button serves another campaign. Index 0 is titled "01" and index 9 "10".
        if (isNew) {
            button.InitButton();
            button.SetIndex(index);
            const std::string title = fmt::format("{:02}", index + 1);
            // Locked chapters get the callback as well, so they can be picked and looked at.
            for (ChapterState state : {ChapterState::NORMAL, ChapterState::LOCK}) {
                button.SetState(state, {.callback = {this, &Self::OnChapterTileClick}, .title = title});
            }
            // The two selected states carry no callback: tapping the current chapter selects
            // nothing again.
            for (ChapterState state : {ChapterState::SELECTED, ChapterState::LOCK_SELECTED}) {
                button.SetState(state, {.title = title});
            }
            button.RefreshTitle(title);
        }
        const uint32_t chapterId = chapterIds[index];
        const bool isCurrent = currentChapterConfig && currentChapterConfig->id == chapterId;
        if (IsChapterUnlocked(chapterId)) {
            button.ChangeState(isCurrent ? ChapterState::SELECTED : ChapterState::NORMAL);
            const int gathered = _playerProgressionModel->chapterIdToObjectivesCount.GetOr(chapterId, 0);
            // The flag is true when every objective is gathered: 12 of 12 gives true, 11 of 12
            // false. A chapter with no recorded progress counts as 0.
            button.RefreshTextColor(gathered == _campaignsModel->GetChapterObjectivesCount(chapterId));
        } else {
            button.ChangeState(isCurrent ? ChapterState::LOCK_SELECTED : ChapterState::LOCK);
            button.RefreshTextColor(false);
        }
    }
    _chapterButtons->EndOfRefresh(Count(chapterIds));
}

void PveMissionChoiceHeaderView::RefreshChapterCompletion()
{
    // The panel is about a reward, so it is hidden for a chapter that has no loot entry, as well
    // as when there is no chapter.
    if (!currentChapterConfig || !_lootTablesModel->lootRewardsByChapterId.Contains(currentChapterConfig->id)) {
        _chapterCompletion->Owner().SetActive(false);
        return;
    }
    _chapterCompletion->Owner().SetActive(true);
    const uint32_t chapterId = currentChapterConfig->id;
    const int gathered = _playerProgressionModel->chapterIdToObjectivesCount.GetOr(chapterId, 0);
    const int total = _campaignsModel->GetChapterObjectivesCount(chapterId);
    // The animation takes precedence over the claimed text, and runs from the completion kept in
    // the session to the current count.
    if (_playerProgressionModel->playMissionProgressionAnimation) {
        _chapterCompletion->AnimateProgression(_playerSessionModel->previousChapterCompletion, gathered, total);
        _chapterCompletion->Motion().PlayForward();
        // The mission list reads the flag too, whichever of the two refreshes first.
        StartRoutine(ResetProgressionAnimationAtEndOfFrame());
    } else if (Contains(_playerProgressionModel->chapterIdRewarded, chapterId)) {
        _chapterCompletion->SetRewardClaimed("COMPLETED"_key.ToUpper());
    } else {
        _chapterCompletion->SetProgression(gathered, total);
    }
    // The badge is keyed by campaign, not by chapter, so the chapters of one campaign share it.
    // OnClaimRewardClicked must use the same key to clear it.
    _chapterCompletion->BadgeNotification().Init(_badgeNotificationModel, BadgeNotificationEnum::CHAPTER_COMPLETE,
                                                 std::to_string(currentChapterConfig->campaignId));
}

// The wait leaves the flag up for the rest of the frame, so another view refreshing later in that
// frame still sees it. The reset goes out as an event instead of being written to the model here.
Task<> PveMissionChoiceHeaderView::ResetProgressionAnimationAtEndOfFrame()
{
    co_await EndOfFrame();
    Dispatch(New<CampaignEvent>(CampaignEvent::RESET_PROGRESSION_ANIMATION, 0));
}

void PveMissionChoiceHeaderView::OnClaimRewardClicked()
{
    if (!currentChapterConfig) {
        return;
    }
    _badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::CHAPTER_COMPLETE,
                                       std::to_string(currentChapterConfig->campaignId));
    ChapterRewardPopUp::Open();
}

// The id is ignored: the panel is redrawn for the current chapter, whichever one was claimed.
void PveMissionChoiceHeaderView::ChapterRewardClaimedHandler(uint32_t)
{
    RefreshChapterCompletion();
}

// The index is the one given by SetIndex, the position in orderedChapterIds. Buttons are filled
// only when there is a campaign, so campaignConfig is set while one can be tapped.
void PveMissionChoiceHeaderView::OnChapterTileClick(int index)
{
    const uint32_t chapterId = At(campaignConfig->orderedChapterIds, index);
    // Stored before the dispatch, so a signal for this same chapter finds it already set and
    // merely redraws.
    SetCurrentChapterConfig(_campaignsModel->chaptersById.At(chapterId));
    Dispatch(SelectChapterCommand{.chapterId = chapterId, .selectionType = PveFlowType::CHAPTER_LAST_MISSION});
}

/// The chapter comes from the signal: after a chapter reward, the new chapter is not the one this header last chose.
void PveMissionChoiceHeaderView::CurrentChapterChanged(uint32_t chapterId)
{
    // An unknown id keeps the chapter that was shown, and the bar is redrawn all the same.
    if (const Ref<ChapterConfig>* chapter = _campaignsModel->chaptersById.Find(chapterId)) {
        SetCurrentChapterConfig(*chapter);
    }
    RefreshAll();
}

} // namespace Halberd
