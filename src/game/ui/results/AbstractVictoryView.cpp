/*
 * Leads the player through the end of a battle: a big outcome title, a result page, a recap, and
 * then the way out. ShowResult binds the buttons, saves or restores the battle's data and shows
 * the title; a looping timer then turns the pages, unless a skip goes straight to the recap. Both
 * buttons and the cinematic trigger leave through ShowChapterEndCinematic, which takes the next
 * step as an action and runs it at once or after a closing video. The models fetched in
 * OnCustomTesselReady are shared by all these steps, so it has to run before ShowResult.
 */
#include "game/ui/results/AbstractVictoryView.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/video/VideoClip.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "framework/tessel/Timer.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/results/RewardStates.h"
#include "game/ui/results/VictoryScreenWidget.h"
#include "game/ui/video/VideoCommands.h"

#include <algorithm>

namespace Halberd {
namespace {

/// The token band and the searched item's highlight; the guild enlistment's rewards have no band.
constexpr int REWARD_TILE_MASK = 5;
constexpr int GUILD_ENLIST_REWARD_TILE_MASK = 4;

constexpr char VICTORY_SCREEN_LOADING[] = "VICTORY_SCREEN";

} // namespace

void AbstractVictoryView::Describe(TypeBuilder<AbstractVictoryView>& type)
{
    type.Field("victoryScreen", &Self::_victoryScreen).Required();
    type.Method("OnBonusMissionMotionFinished", &Self::OnBonusMissionMotionFinished);
}

// With no rewards there is nothing left to show once the motion is over, so the list goes. With
// rewards its visibility stays as RefreshRewardPanel set it.
void AbstractVictoryView::OnBonusMissionMotionFinished()
{
    if (rewardModel->battleRewards.IsEmpty()) {
        _victoryScreen->SetRewardListActive(false);
    }
}

void AbstractVictoryView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    kPITrackingService = GetService<KPITrackingService>();
    stateProxyService = GetService<ApplicationStateProxyService>();
    rewardModel = GetTesselModel<RewardModel>(this);
    itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
    playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    pvpModel = GetTesselModel<PvpModel>(this);
    tutorialModel = GetModel<TutorialModel>();
    uiModel = GetTesselModel<UIModel>(this);
    battleModel = GetTesselModel<BattleModel>(this);
    itemsModel = GetModel<ItemsConfigModel>();
    gearsConfigModel = GetModel<GearsConfigModel>();
    campaignModel = GetModel<CampaignsConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    videoPlayerModel = GetModel<VideoPlayerModel>();

    _victoryScreen->Initialize();
    _victoryScreen->SetPointsIcon(
        Assets().Load<Sprite>(PathHelper::PVE_ENERGY_ICON_PATH, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The handler added above hears of later changes, so the state that is already current is
    // judged by hand. A view created outside the reward states thus starts out hidden.
    CheckVictoryScreen(StateMachine().CurrentState().Get());
}

void AbstractVictoryView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // Covers the buttons, the cinematic trigger and the timer. The state machine's handler and the
    // video's are set up outside InitBindings, so they are removed separately below; left in
    // place, they could call a view that is gone.
    UnbindAll();
    StateMachine().onStateChanged.RemoveAll(this);
    if (videoPlayerModel) {
        videoPlayerModel->videoEndPlaying.UnbindAll(this);
    }
    if (_victoryScreen) {
        // Skipping normally ends with the recap; a view destroyed during the title or result page
        // would otherwise leave it switched on.
        _victoryScreen->DisableSkipMotion();
    }
}

void AbstractVictoryView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckVictoryScreen(&to);
}

// This can hide the screen but never shows it: entering a reward state changes nothing here, and
// the root and background are switched on by SetupRootAndData.
void AbstractVictoryView::CheckVictoryScreen(const StateController* state)
{
    if (!IsRewardState(state)) {
        _victoryScreen->SetVictoryScreenRootActive(false);
        _victoryScreen->SetRootBackgroundActive(false);
    }
}

void AbstractVictoryView::ShowResult(const std::string& backgroundEvent)
{
    InitBindings();
    // Has to come before SetupRootAndData, which switches the root and the background on again.
    _victoryScreen->HideAll();
    // The title reads the outcome and the rewards from the models, so these must be saved or
    // restored before it is drawn.
    SetupRootAndData();
    RefreshResultScreenBigTitle();
    Dispatch(SendSingleEventCommand{.eventName = backgroundEvent, .isDelayed = true});
    // Stays set until RestoreState or SoldierList clears it on the way out.
    playerSessionModel->isChapterEndCinematic = true;
    PrepareChapterEndCinematicIfNeeded();
}

// Like the milestone, PvP, guild, PvE recap and objectives methods below, this just switches its
// block off. RefreshRecapScreen calls each of them, so a block left on by an earlier result does
// not stay in the recap.
void AbstractVictoryView::RefreshEventRanking()
{
    _victoryScreen->SetEventRankingBlockActive(false);
}

void AbstractVictoryView::RefreshEventMilestone()
{
    _victoryScreen->SetEventMilestoneBlockActive(false);
}

// Looks for the current battle's mission among the places listed by the item locator. Without a
// battle context there is no mission to compare, and the answer is no.
bool AbstractVictoryView::IsItemInThisMission() const
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        return false;
    }
    return std::ranges::any_of(itemLocatorModel->missions, [&](const ItemLocationInfo& location) {
        return location.locationId == context->missionId;
    });
}

void AbstractVictoryView::RefreshPvpBonusMission()
{
    _victoryScreen->SetBonusMissionParentActive(false);
}

void AbstractVictoryView::RefreshPvpRankInfos()
{
    _victoryScreen->SetPvpRankParentActive(false);
}

void AbstractVictoryView::RefreshGuildPvpRankInfos()
{
    _victoryScreen->SetGuildPvpRewardWidgetActive(false);
}

void AbstractVictoryView::RefreshGuildEnlistmentRankInfos()
{
    _victoryScreen->SetGuildEnlistmentRewardWidgetActive(false);
}

void AbstractVictoryView::RefreshPveVictoryRecapInfos()
{
    _victoryScreen->SetPveVictoryRecapWidgetActive(false);
}

void AbstractVictoryView::RefreshTitle()
{
    ShowOutcomeTitle();
}

void AbstractVictoryView::RefreshMissionObjectives()
{
    _victoryScreen->SetObjectivesBiggerBlockActive(false);
}

void AbstractVictoryView::ShowOutcomeTitle()
{
    const bool won = battleModel->BattleWon();
    _victoryScreen->SetVictoryTitle(won ? "TITLE_VICTORY"_key.GetReadable(true) : "TITLE_DEFEAT"_key.GetReadable(true),
                                    won ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::ALERT_RED, !won);
}

void AbstractVictoryView::InitBindings()
{
    playerSessionModel->chapterEndCinematicTrigger.SetBound({this, &Self::OnChapterEndCinematicTrigger}, true);

    const ReadableText continueTitle = "CONTINUE"_key.GetReadable(true);
    HB_StandardButton& continueButton = _victoryScreen->GetContinueButton();
    // Both states get the same title, because RefreshButtons later picks one of the two for each
    // button by the battle's outcome.
    for (ButtonStateEnum state : {ButtonStateEnum::NORMAL, ButtonStateEnum::CALL_TO_ACTION}) {
        continueButton.SetState(state, {.title = continueTitle});
    }
    // The continue button is heard through onClick, apart from its states, while the soldier
    // list's callback is part of each state. Clearing the states is therefore not enough for the
    // first, and UnbindAll also removes its click handler.
    continueButton.onClick.Add({this, &Self::OnRestoreState});

    const ReadableText soldierListTitle = "SOLDIER_LIST"_key.GetReadable(true);
    HB_StandardButton& soldierListButton = _victoryScreen->GetSoldierListButton();
    for (ButtonStateEnum state : {ButtonStateEnum::NORMAL, ButtonStateEnum::CALL_TO_ACTION}) {
        soldierListButton.SetState(state, {.callback = {this, &Self::OnSoldierList}, .title = soldierListTitle});
    }
}

void AbstractVictoryView::UnbindAll()
{
    if (!_victoryScreen || !playerSessionModel) {
        return;
    }
    HB_StandardButton& continueButton = _victoryScreen->GetContinueButton();
    HB_StandardButton& soldierListButton = _victoryScreen->GetSoldierListButton();
    for (ButtonStateEnum state : {ButtonStateEnum::NORMAL, ButtonStateEnum::CALL_TO_ACTION}) {
        continueButton.ClearState(state);
        soldierListButton.ClearState(state);
    }
    continueButton.onClick.RemoveAll(this);
    playerSessionModel->chapterEndCinematicTrigger.UnbindAll(this);
    DisposeTimer();
}

// May be called with no timer and more than once. The handler is taken off before the timer stops,
// and the cleared field makes RefreshResultScreenBigTitle create a new timer next time.
void AbstractVictoryView::DisposeTimer()
{
    if (!timer) {
        return;
    }
    timer->looped.UnbindAll(this);
    timer->Stop();
    timer->Dispose();
    timer = nullptr;
}

void AbstractVictoryView::SetupRootAndData()
{
    // A recap in memory means that the battle ended in this run of the game, so its result and
    // rewards are written now; they are what the other branch reads back.
    if (battleModel->mvpCharacterRecap) {
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_BATTLE_RESULT));
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_BATTLE_REWARD));
    } else {
        // The game restarted into the result: what the battle brought comes back from the device.
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_BATTLE_RESULT));
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_BATTLE_REWARD));
        Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_PVE_SESSION));
    }
    _victoryScreen->SetVictoryScreenRootActive(true);
    _victoryScreen->SetRootBackgroundActive(true);
    _victoryScreen->SetRewardListIsAlignementDynamic(false);
}

void AbstractVictoryView::RefreshResultScreenBigTitle()
{
    kPITrackingService->TryStopAndSend(VICTORY_SCREEN_LOADING);
    // A new timer loops, because it has two pages to turn: its first lap ends the title and its
    // second the result page. firstTimer tells the laps apart, so it is set together with the
    // timer.
    if (!timer) {
        firstTimer = true;
        timer = New<Tessel::Timer>(PAGE_DURATION, true);
        timer->looped.Bind({this, &Self::OnTimerStoped});
    }
    _victoryScreen->EnableSkipMotion({this, &Self::SkipMotion}, *tutorialModel);
    // The tiles are filled while the title is up; RefreshRewardPanel later decides whether their
    // list is seen.
    RefreshRewards();

    const bool won = battleModel->BattleWon();
    _victoryScreen->SetBigTitleActive(true);
    _victoryScreen->SetMissionObjectiveSimpleHeaderActive(false);
    _victoryScreen->SetBigTitleText(won ? "TITLE_VICTORY"_key.ToUpper() : "TITLE_DEFEAT"_key.ToUpper());
    Dispatch(SendSingleEventCommand{.eventName = won ? "EvModeVictory" : "EvModeDefeat", .isDelayed = true});
    // Started last, so that the first page gets its full time after it has been set up.
    timer->Start();
}

// Runs at the end of each lap. After one PAGE_DURATION firstTimer is true and the result page
// follows; after two it is false, and the recap follows.
void AbstractVictoryView::OnTimerStoped(Tessel::Timer&)
{
    if (firstTimer) {
        firstTimer = false;
        RefreshResultScreen();
        return;
    }
    // The timer would go on looping and run the recap again after a third lap, so it is disposed
    // of before the recap is set up.
    DisposeTimer();
    firstTimer = true;
    RefreshRecapScreen();
}

void AbstractVictoryView::SkipMotion(int)
{
    // A timer left running would send the screen back to the result page if its first lap was not
    // over, or run the recap a second time if it was.
    if (timer) {
        // Disposed with the other bindings, when the screen is left.
        timer->Stop();
    }
    Dispatch(SendSingleEventCommand{.eventName = "evt_skipVictoryMotion", .isDelayed = true});
    RefreshRecapScreen();
}

void AbstractVictoryView::RefreshRewards()
{
    const OrderedMap<uint32_t, int>& rewards = rewardModel->battleRewards;
    if (rewards.IsEmpty()) {
        _victoryScreen->SetNoRewardsActive(true);
        _victoryScreen->RewardListEndOfRefresh(0);
        return;
    }
    _victoryScreen->SetNoRewardsActive(false);
    std::vector<uint32_t> itemIds = rewards.Keys();
    // SortRewards compares in three ways, with a negative result when x goes first. Testing for
    // less than 0 gives false for equal items, as the standard sort requires, and the stable sort
    // leaves those in the order of the map's keys.
    std::stable_sort(itemIds.begin(), itemIds.end(), [this](uint32_t x, uint32_t y) {
        return ItemHelper::SortRewards(x, y, *itemsModel, *gearsConfigModel) < 0;
    });
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // Without a battle context the rewards get the ordinary mask.
    const bool isGuildEnlist = context && context->mode == GameMode::GUILD_ENLIST;
    const int mask = isGuildEnlist ? GUILD_ENLIST_REWARD_TILE_MASK : REWARD_TILE_MASK;
    for (int index = 0; index < Count(itemIds); ++index) {
        const uint32_t itemId = itemIds[index];
        const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *itemsModel, *gearsConfigModel);
        Ref<Sprite> icon;
        // An item that is not found still gets its tile, with its amount but no icon. Tiles thus
        // stay without gaps: of three ids with the second unknown, tiles 0, 1 and 2 are set, and
        // the count passed at the end is 3.
        if (item) {
            icon = Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        } else {
            LiveLogger::LogWarning(fmt::format("Missing item {}", itemId));
        }
        _victoryScreen->SetRewardTile(index, std::move(icon), rewards.At(itemId), itemId, mask);
    }
    _victoryScreen->RewardListEndOfRefresh(Count(itemIds));
}

void AbstractVictoryView::RefreshResultScreen()
{
    Dispatch(SendSingleEventCommand{.eventName = "EvResultScreen", .isDelayed = true});
}

void AbstractVictoryView::RefreshRecapScreen()
{
    // The recap is reached by the timer's second lap or by a skip. Skipping is switched off first,
    // so a further press cannot run the recap again.
    _victoryScreen->DisableSkipMotion();
    const bool won = battleModel->BattleWon();
    Dispatch(SendSingleEventCommand{.eventName = "EvRecapScreen", .isDelayed = true});
    Dispatch(
        SendSingleEventCommand{.eventName = won ? "EvRecapScreenVictory" : "EvRecapScreenDefeat", .isDelayed = true});
    _victoryScreen->SetBigTitleActive(false);
    uiModel->screenSequenceEnded.Execute(true);
    Dispatch(ForceHeaderButtonsRefreshCommand{.status = HeaderButtonStatus::ONLY_HUB_BUTTON});
    uiModel->mvpSoldierNeeded.Execute(true);
    RefreshMVP();
    RefreshMissionObjectives();
    RefreshButtons();
    RefreshTitle();
    RefreshRewardPanel();
    RefreshPvpBonusMission();
    RefreshPvpRankInfos();
    RefreshGuildPvpRankInfos();
    RefreshPveVictoryRecapInfos();
    RefreshGuildEnlistmentRankInfos();
    RefreshEventRanking();
    RefreshEventMilestone();
}

// When the recap or its soldier's configuration is missing, the left side is not switched on and
// no name is written.
void AbstractVictoryView::RefreshMVP()
{
    const Ref<CharacterRecap>& mvp = battleModel->mvpCharacterRecap;
    if (!mvp || !mvp->soldierConfig) {
        return;
    }
    _victoryScreen->SetLeftSideActive(true);
    _victoryScreen->SetMvpName(Unicode::ToUpper(mvp->soldierConfig->FullName()),
                               mvp->isDead ? CustomColorHelper::ALERT_RED : CustomColorHelper::PUR_WHITE);
}

// The call to action goes to the button that suits the outcome: continue after a victory, the
// soldier list after a defeat. InitBindings must have filled both states before, as this just
// chooses between them.
void AbstractVictoryView::RefreshButtons()
{
    const bool won = battleModel->BattleWon();
    HB_StandardButton& continueButton = _victoryScreen->GetContinueButton();
    HB_StandardButton& soldierListButton = _victoryScreen->GetSoldierListButton();
    soldierListButton.ChangeState(won ? ButtonStateEnum::NORMAL : ButtonStateEnum::CALL_TO_ACTION);
    continueButton.ChangeState(won ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NORMAL);
    _victoryScreen->SetBattleRecapButtonActive(true);
    continueButton.Owner().SetActive(true);
    soldierListButton.Owner().SetActive(true);
}

// One of the two blocks is switched on and the other off, so after a defeat the list stays hidden
// even if RefreshRewards has put tiles into it.
void AbstractVictoryView::RefreshRewardPanel()
{
    const bool won = battleModel->BattleWon();
    _victoryScreen->SetRewardListActive(won);
    _victoryScreen->SetDefeatGenericBlockActive(!won);
}

// Returns the step that follows the continue button without running it, as ShowChapterEndCinematic
// decides when it is due.
Action AbstractVictoryView::GetChapterEndCinematicActionOnRestoreState()
{
    return {this, &Self::RestoreState};
}

void AbstractVictoryView::OnRestoreState(int)
{
    ShowChapterEndCinematic(GetChapterEndCinematicActionOnRestoreState());
}

void AbstractVictoryView::OnSoldierList(int)
{
    ShowChapterEndCinematic({this, &Self::SoldierList});
}

void AbstractVictoryView::RestoreState()
{
    // Cleared before the state changes, so the next state does not find the flag still set.
    playerSessionModel->isChapterEndCinematic = false;
    stateProxyService->RestoreState();
}

void AbstractVictoryView::SoldierList()
{
    playerSessionModel->isChapterEndCinematic = false;
    Dispatch(New<SoldierEvent>(SoldierEvent::MARK_POPUP_AS_READ, 0));
    StateMachine().ChangeState<SoldierCollectionState>();
}

void AbstractVictoryView::GoToHub()
{
    stateProxyService->SetState<HUBState>(false);
}

void AbstractVictoryView::OnChapterEndCinematicTrigger()
{
    // The trigger names no destination, so the overload without an action is used, and that one
    // leads to the hub.
    ShowChapterEndCinematic();
}

void AbstractVictoryView::ShowChapterEndCinematic()
{
    ShowChapterEndCinematic({this, &Self::GoToHub});
}

// Each way out of the screen passes here. The opponents are reset whether or not a video is due;
// with none due, `after` runs before this returns.
void AbstractVictoryView::ShowChapterEndCinematic(Action after)
{
    Dispatch(New<PvpEvent>(PvpEvent::RESET_OPPONENTS));
    if (!chapterEndCinematicShouldBePlayed) {
        after();
        return;
    }
    const std::optional<uint32_t> chapterId =
        currentChapterConfig ? std::optional<uint32_t>(currentChapterConfig->id) : std::nullopt;
    // Set before the video is even looked up, so the chapter counts as marked also when no clip
    // loads. Without a chapter the key is formed from an empty id.
    Global<Preferences>().SetInt(PrefHelper::FormatChapterCinematic(chapterId), 1);
    // Must be stored before the routine starts: with no video to load, the routine may get to
    // VideoFinished without any wait, and that is where the action is taken up.
    afterChapterEndCinematicAction = std::move(after);
    StartRoutine(PlayChapterEndCinematic());
}

/// The chapter's closing video, or else its campaign's. When neither names a clip that loads, the player goes on at
/// once instead of waiting for the end of a video that never starts.
Task<> AbstractVictoryView::PlayChapterEndCinematic()
{
    std::optional<PlayVideoCommand> video;
    // The choice goes by the paths alone. If the chapter names a video, the campaign is not asked,
    // even when the chapter's clip then fails to load.
    if (currentChapterConfig && !currentChapterConfig->outroVideoPath.empty()) {
        video = PlayVideoCommand::OutroOf(*currentChapterConfig, 1, FADE_OUT_TIME);
    } else if (const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
               context && context->campaignId) {
        // Find gives a pointer to the stored reference, null for an unknown id, which is why the
        // configuration below takes two dereferences.
        const Ref<CampaignConfig>* campaign = campaignModel->campaignsById.Find(*context->campaignId);
        if (campaign && !(*campaign)->outroVideo.empty()) {
            const CampaignConfig& config = **campaign;
            video = PlayVideoCommand{
                .videoClipAssetPath = config.outroVideo,
                .audioPath = config.outroSound,
                .subtitlePath = config.outroSubtitles,
                .delayBeforeSkipVideo = 1,
                .fadeOutTime = FADE_OUT_TIME,
            };
        }
    }
    // The command carries the path, not this clip. Loading it here settles beforehand whether
    // there will be a video whose end can be waited for.
    const Ref<VideoClip> clip =
        video ? co_await Assets().LoadAsync<VideoClip>(video->videoClipAssetPath) : Ref<VideoClip>();
    if (!clip) {
        LiveLogger::LogWarning("The chapter's closing video cannot play; the player goes on without it");
        VideoFinished(false);
        co_return;
    }
    // Bound before the command goes out, so that an end reported while it is being handled is not
    // missed.
    videoPlayerModel->videoEndPlaying.Bind({this, &Self::VideoFinished});
    Dispatch(std::move(*video));
}

void AbstractVictoryView::VideoFinished(bool)
{
    // The video model is shared, so a binding left here would call this view again at the end of
    // some later video.
    videoPlayerModel->videoEndPlaying.UnbindAll(this);
    if (afterChapterEndCinematicAction) {
        // The action is moved out and the field emptied before the call, because the action
        // changes the application's state and may bring this view back here or end it. The local
        // copy stays valid through that, and a repeated call finds nothing to run.
        const Action after = std::move(afterChapterEndCinematicAction);
        afterChapterEndCinematicAction = {};
        after();
    }
}

} // namespace Halberd
