/*
 * Feeds one campaign chapter's missions to the mission choice screen drawn by its base class, and
 * turns taps on that screen into commands and events. Activation restores the session if needed,
 * takes the mission from the battle context, builds missionConfigs, refreshes everything and then
 * starts to listen to the progression and session models. After that, a mission change signal or a
 * tap on the briefing runs RefreshAfterMissionChange, which rebuilds the list, the detailed tile
 * and the buttons in that order. Getters that use their index read missionConfigs, so the list
 * must be built before they run.
 */
#include "game/ui/campaigns/PVEMissionChoiceView.h"

#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/kit/effects/UIChromaticBehaviour.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/campaigns/CampaignOffers.h"
#include "game/meta/enemy-power/ComputeEnemyPowerService.h"
#include "game/ui/campaigns/DetailledMissionTileWidget.h"
#include "game/ui/campaigns/MissionTileWidget.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"
#include "game/ui/video/VideoCommands.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr float FLOATING_TEXT_SECONDS = 1;
/// The play icon over a cinematic that the chapter has not yet earned.
constexpr float LOCKED_PLAY_ICON_ALPHA = 0.2f;

// Gates the cinematic's title, play icon, locked text and button, but not its thumbnail.
bool AreNarrativeVideosEnabled()
{
    return Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED;
}

} // namespace

void PVEMissionChoiceView::Describe(TypeBuilder<PVEMissionChoiceView>& type)
{
    type.Field("campaignProgressionAnimation", &Self::_campaignProgressionAnimation).Required();
    // Not required, unlike its neighbours, which is why RefreshCampaignProgressionAnimation tests
    // it for null before use.
    type.Field("chapterCompletionSequence", &Self::_chapterCompletionSequence);
    type.Field("cinematicButton", &Self::_cinematicButton).Required();
    type.Field("cinematicLockedText", &Self::_cinematicLockedText).Required();
    type.Field("cinematicTitle", &Self::_cinematicTitle).Required();
    type.Field("cinematicThumbnailChromaticBehaviour", &Self::_cinematicThumbnailChromaticBehaviour).Required();
    type.Field("cinematicThumbnailImage", &Self::_cinematicThumbnailImage).Required();
    type.Field("cinematicPlayIcon", &Self::_cinematicPlayIcon).Required();
}

void PVEMissionChoiceView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // The activation path dereferences these handles without a null check, so they have to be
    // filled before CheckViewActivate gets past its state test.
    _dateModel = GetTesselModel<DateModel>(this);
    _unlockablesModel = GetModel<UnlockablesConfigModel>();
    _campaignsModel = GetModel<CampaignsConfigModel>();
    _timeModel = GetModel<TimeModel>();
    _videoPlayerModel = GetModel<VideoPlayerModel>();
}

void PVEMissionChoiceView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    BindModelSignals(false);
    // Teardown tests each handle first, since this can run when the models or the button are not
    // there.
    if (_videoPlayerModel) {
        _videoPlayerModel->videoEndPlaying.UnbindAll(this);
    }
    if (_cinematicButton) {
        _cinematicButton->onClick.RemoveAll(this);
    }
}

// The clock is treated apart from the other signals: it is released here, but bound in
// RefreshButtons when a countdown is shown. Passing true therefore leaves alone a clock binding
// that the refresh just before it may have made.
void PVEMissionChoiceView::BindModelSignals(bool isBound)
{
    if (playerProgressionModel) {
        playerProgressionModel->itemQuantitiesChanged.SetBound({this, &Self::ItemQuantitiesChangedHandler}, isBound);
    }
    if (playerSessionModel) {
        playerSessionModel->currentPveMissionChanged.SetBound({this, &Self::CurrentMissionChangedHandler}, isBound);
        playerSessionModel->currentPveChapterChanged.SetBound({this, &Self::CurrentChapterChangedHandler}, isBound);
    }
    if (!isBound && _timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
        // Has to be reset together with the unbinding; if it stayed true, RefreshButtons would
        // take the clock as still bound and the countdown would stand still after the next
        // activation.
        _isListeningToClock = false;
    }
}

// Keeps the mission, its chapter and its campaign in step: the chapter is looked up from the
// mission and the campaign from the chapter. Null clears all three.
void PVEMissionChoiceView::SetCurrentMissionConfig(Ref<MissionConfig> mission)
{
    if (mission == currentMissionConfig) {
        return;
    }
    currentMissionConfig = std::move(mission);
    if (!currentMissionConfig) {
        chapterConfig = nullptr;
        campaignConfig = nullptr;
        return;
    }
    // Uses At, not Find: a known mission is expected to name a chapter in the model, and that
    // chapter a campaign.
    chapterConfig = _campaignsModel->chaptersById.At(currentMissionConfig->chapterId);
    campaignConfig = _campaignsModel->campaignsById.At(chapterConfig->campaignId);
}

// Returns null for an id that is not among the campaign missions, which callers use to tell
// whether an id concerns this view.
Ref<MissionConfig> PVEMissionChoiceView::FindCampaignMission(uint32_t missionId) const
{
    const Ref<MissionConfig>* mission = _campaignsModel->missionsById.Find(missionId);
    return mission ? *mission : nullptr;
}

const MissionConfig& PVEMissionChoiceView::Mission(int index) const
{
    // The list is declared in the base class with a more general element type. The cast holds
    // because SetMissionConfigs puts nothing but MissionConfig objects in it.
    return static_cast<const MissionConfig&>(*At(missionConfigs, index));
}

void PVEMissionChoiceView::CheckViewActivate(const StateController* state)
{
    Super::CheckViewActivate(state);
    // A null state counts as leaving the view, so the listeners are dropped in that case too.
    if (!state || !state->Is<PVEMissionChoiceState>()) {
        BindCinematicButton(false);
        BindModelSignals(false);
        return;
    }
    // The order matters. Restoring may select a chapter, the context then decides the mission and
    // chapter, the list is built from that chapter, and the refresh reads the list. Signals are
    // bound last, so on a first activation the changes made by these steps do not call the
    // handlers on a half-built view.
    RestoreSessionIfNeeded();
    InitializeFromContext();
    SetMissionConfigs();
    RefreshAll();
    BindCinematicButton(true);
    BindModelSignals(true);
}

void PVEMissionChoiceView::BindCinematicButton(bool isBound)
{
    const ButtonClickedEvent::Listener launch{this, &Self::LaunchVideo};
    // Removed before it is added, so that activating the view several times in a row still leaves
    // one listener and one tap starts one video.
    _cinematicButton->onClick.Remove(launch);
    if (isBound) {
        _cinematicButton->onClick.Add(launch);
    }
}

// A current campaign in the session means that there is nothing to restore.
void PVEMissionChoiceView::RestoreSessionIfNeeded()
{
    if (playerSessionModel->CurrentPveCampaignConfig()) {
        return;
    }
    Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_PVE_SESSION));
    // Read after the dispatch on purpose, as the restore event is what may have put a chapter
    // back. Without one, no selection is made.
    if (const Ref<ChapterConfig>& chapter = playerSessionModel->CurrentPveChapterConfig()) {
        Execute(SelectChapterCommand{.chapterId = chapter->id, .selectionType = PveFlowType::CHAPTER_LAST_MISSION});
    }
}

// Prefers the context's mission, which brings its own chapter and campaign. If that id is unknown
// here, the campaign and the chapter are each taken from the context when it names one that
// exists, and currentMissionConfig keeps its value. Without a context nothing changes.
void PVEMissionChoiceView::InitializeFromContext()
{
    Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        return;
    }
    if (Ref<MissionConfig> mission = FindCampaignMission(context->missionId)) {
        SetCurrentMissionConfig(std::move(mission));
        return;
    }
    if (context->campaignId) {
        if (const Ref<CampaignConfig>* campaign = _campaignsModel->campaignsById.Find(*context->campaignId)) {
            campaignConfig = *campaign;
        }
    }
    if (context->chapterId) {
        if (const Ref<ChapterConfig>* chapter = _campaignsModel->chaptersById.Find(*context->chapterId)) {
            chapterConfig = *chapter;
        }
    }
}

bool PVEMissionChoiceView::IsStateCorrespondsView(const StateController& state)
{
    return state.Is<PVEMissionChoiceState>();
}

// Asks the state machine for the state at the time of the tap. Tap handlers use it to ignore taps
// made while another state is current; an empty state handle also gives false.
bool PVEMissionChoiceView::IsOwnStateCurrent() const
{
    const Handle<StateController> state = StateMachine().CurrentState();
    return state && state->Is<PVEMissionChoiceState>();
}

void PVEMissionChoiceView::SetMissionConfigs()
{
    missionConfigs.clear();
    if (!chapterConfig) {
        return;
    }
    for (uint32_t missionId : chapterConfig->missionsIds) {
        Ref<MissionConfig> mission = FindCampaignMission(missionId);
        // Missions that are unknown or have no entry price are left out, so an index in
        // missionConfigs can differ from the position in missionsIds. With ids 11, 12 and 13,
        // where 12 costs 0, the list holds 11 and 13, and index 1 is mission 13.
        if (mission && mission->entryPrice.amount > 0) {
            missionConfigs.push_back(std::move(mission));
        }
    }
}

std::string PVEMissionChoiceView::GetDifficultyText(int index)
{
    return std::to_string(computeEnemyPowerService->GetEnemyPower(Mission(index).missionId));
}

bool PVEMissionChoiceView::IsUnlocked(int index)
{
    // Dereferences campaignConfig, so a campaign must be set before the tiles are refreshed.
    return UIHelper::IsPveMissionUnlocked(Mission(index), *campaignConfig, *playerProgressionModel);
}

int PVEMissionChoiceView::GetNumberObjectivesCompleted(int index)
{
    // A mission with no entry yet counts as 0 objectives.
    return playerProgressionModel->missionIdToObjectives.GetOr(Mission(index).missionId, 0);
}

// Sorts the mission's rewards inside the loot table model and returns a pointer to that same list,
// so every other reader of the list sees the new order. Null means no reward, either because the
// mission's reward is 0 or because the table has no entry for it. The pointer is for immediate
// use, not for keeping.
const std::vector<Ref<LootReward>>* PVEMissionChoiceView::SortedRewards(int index)
{
    const MissionConfig& mission = Mission(index);
    if (mission.reward == 0) {
        return nullptr;
    }
    if (!lootTableModel->lootRewardsByMissionId.Find(mission.missionId)) {
        return nullptr;
    }
    std::vector<Ref<LootReward>>& rewards = lootTableModel->lootRewardsByMissionId.At(mission.missionId);
    // A negative result from SortRewards puts a before b. The stable sort keeps equal rewards in
    // their present order, so repeated refreshes do not shuffle them.
    std::ranges::stable_sort(rewards, [this](const Ref<LootReward>& a, const Ref<LootReward>& b) {
        return LootTableHelper::SortRewards(*a, *b, *itemsConfigModel, *gearsConfigModel) < 0;
    });
    return &rewards;
}

Ref<Sprite> PVEMissionChoiceView::GetFirstSoldierRewardIcon(int index)
{
    const std::vector<Ref<LootReward>>* rewards = SortedRewards(index);
    // The Super qualifier is needed: this override hides the base overload that takes a reward
    // list and a mission id.
    return rewards ? Super::GetFirstSoldierRewardIcon(*rewards, Mission(index).missionId) : nullptr;
}

std::string PVEMissionChoiceView::GetFirstSoldierRewardText(int index)
{
    const std::vector<Ref<LootReward>>* rewards = SortedRewards(index);
    return rewards ? Super::GetFirstSoldierRewardText(*rewards, Mission(index).missionId) : std::string();
}

/// Those of the current mission, for the detailed tile shows the current mission.
std::vector<Ref<LootReward>> PVEMissionChoiceView::GetLootRewards(int)
{
    if (!currentMissionConfig || currentMissionConfig->reward == 0) {
        return {};
    }
    const std::vector<Ref<LootReward>>* rewards =
        lootTableModel->lootRewardsByMissionId.Find(currentMissionConfig->missionId);
    // Gives a copy in the order that the model's list has now, which is the sorted one if
    // SortedRewards has already run for this mission.
    return rewards ? *rewards : std::vector<Ref<LootReward>>();
}

bool PVEMissionChoiceView::HasBoss(int index)
{
    Ref<BattleConfig> battle = GetBattleConfig(index);
    // A battle id with no configuration counts as no boss.
    return battle && battle->isBossBattle;
}

int PVEMissionChoiceView::GetRecommandedPower(int index)
{
    // The same figure that GetDifficultyText shows on the list tile, so the two agree.
    return computeEnemyPowerService->GetEnemyPower(Mission(index).missionId);
}

std::string PVEMissionChoiceView::GetTimeObjective(int index)
{
    return StringFormatHelper::SecondToTime(static_cast<int>(Mission(index).objectiveTimeOut));
}

Ref<BattleConfig> PVEMissionChoiceView::GetBattleConfig(int index)
{
    const Ref<BattleConfig>* battle = battlesConfigModel->battlesById.Find(Mission(index).battleId);
    return battle ? *battle : nullptr;
}

bool PVEMissionChoiceView::IsTheCurrentMission(int index)
{
    // No mission is current while the briefing is selected, so the list never highlights both the
    // briefing tile and a mission tile.
    return !isBriefingSelected && currentMissionConfig && Mission(index).missionId == currentMissionConfig->missionId;
}

// True for the tile of the mission completed last, and for that one only while the progression
// animation is asked for.
bool PVEMissionChoiceView::ShouldPlayAnimation(int index)
{
    return playerProgressionModel->playMissionProgressionAnimation &&
           Mission(index).missionId == playerSessionModel->previousMissionCompletedId;
}

std::string PVEMissionChoiceView::GetNarrativeText()
{
    return chapterConfig ? Localization::Get(chapterConfig->description) : std::string();
}

std::string PVEMissionChoiceView::GetMissionName(int index)
{
    // Safe to use chapterConfig unchecked for a valid index, because missionConfigs stays empty
    // without a chapter. The name is built from the position in the filtered list.
    return CampaignHelper::GetMissionName(chapterConfig->index, index);
}

ReadableText PVEMissionChoiceView::GetLockedText(int index)
{
    return UIHelper::GetPveMissionLockedText(Mission(index), *campaignConfig, *playerProgressionModel,
                                             *_unlockablesModel);
}

void PVEMissionChoiceView::RefreshHeader()
{
    Super::RefreshHeader();
    if (campaignConfig) {
        _header->SetHeader(Localization::GetReadable("CAMPAIGN_TITLE_" + campaignConfig->id, true));
    }
}

uint32_t PVEMissionChoiceView::GetSelectedMissionId()
{
    // 0 stands for no mission selected.
    return currentMissionConfig ? currentMissionConfig->missionId : 0;
}

bool PVEMissionChoiceView::HasLevelRequired() const
{
    // The campaign id is used directly as an UnlockableType value: campaign 3 is open when the
    // player has the unlockable whose value is 3. The two numberings must therefore stay aligned
    // when a campaign is added. Without a chapter the answer is false.
    return chapterConfig &&
           playerProgressionModel->HasPlayerUnlockable(static_cast<UnlockableType>(chapterConfig->campaignId));
}

Ref<Sprite> PVEMissionChoiceView::LoadItemIcon(uint32_t itemId) const
{
    Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *itemsConfigModel, *gearsConfigModel);
    // Null for an unknown item; for a known one a fallback image path goes along with the load.
    return item ? Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH) : nullptr;
}

void PVEMissionChoiceView::RefreshButtons()
{
    Super::RefreshButtons();
    if (!currentMissionConfig) {
        return;
    }
    const MissionConfig& mission = *currentMissionConfig;
    const MissionAvailability availability =
        CampaignHelper::GetNbMissionsPossible(*playerProgressionModel, *_campaignsModel, mission.missionId);
    const MissionAvailability autoWin =
        CampaignHelper::GetNbAutoWinPossible(*playerProgressionModel, *_campaignsModel, mission.missionId);

    // The missing campaign unlockable outranks availability: both buttons are locked, whatever the
    // attempts and items would allow.
    if (HasLevelRequired()) {
        _fightButton->ChangeState(availability.availability);
        _simulateButton->ChangeState(autoWin.availability);
    } else {
        _fightButton->ChangeState(ButtonStateEnum::LOCK);
        _simulateButton->ChangeState(ButtonStateEnum::LOCK);
    }

    if (availability.availability != ButtonStateEnum::NORMAL) {
        _timeModel->clockTicked.UnbindAll(this);
        _isListeningToClock = false;
        _fightButton->RefreshCurrency(LoadItemIcon(mission.entryPrice.itemId), mission.entryPrice.amount);
        std::string title = fightKeyword;
        if (mission.attempts > 0) {
            const int played = playerProgressionModel->missionIdToDailyCompletion.GetOr(mission.missionId, 0);
            // With 3 attempts and 1 completion today, the title ends in (2). A mission whose
            // attempts value is 0 gets the bare keyword.
            title += fmt::format("({})", mission.attempts - played);
        }
        _fightButton->RefreshTitle(title);
    } else {
        _fightButton->RefreshCurrency(nullptr, 0);
        if (!_isListeningToClock) {
            _timeModel->clockTicked.Bind({this, &Self::RefreshCampaignAttemptsTimer});
            _isListeningToClock = true;
        }
        RefreshCampaignAttemptsTimer();
    }
    _simulateButton->RefreshCurrency(LoadItemIcon(mission.simulationPrice.itemId), mission.simulationPrice.amount);
}

void PVEMissionChoiceView::RefreshCampaignAttemptsTimer()
{
    // Runs once directly from RefreshButtons and then on each clock tick while bound, replacing
    // the whole title with the time left.
    _fightButton->RefreshTitle(StringFormatHelper::SecondToTime(_dateModel->SecondsBeforeLocalReset()));
}

void PVEMissionChoiceView::RefreshMissionList()
{
    _briefingTile->SetBriefingTile(true, true, isBriefingSelected);
    // The base refresh has to come before the animation below, since that refresh sets up the
    // tiles whose objective sequence is played.
    Super::RefreshMissionList();
    if (!playerProgressionModel->playMissionProgressionAnimation || missionConfigs.empty()) {
        return;
    }
    // Stays 0 when the last completed mission is not in this list, so the first tile's sequence is
    // played then. The list is known not to be empty here.
    int played = 0;
    for (int index = 0; index < Count(missionConfigs); ++index) {
        if (Mission(index).missionId == playerSessionModel->previousMissionCompletedId) {
            played = index;
        }
    }
    // Relies on the pool keeping its tiles in the order of missionConfigs, so that the same index
    // finds the mission's tile.
    auto& tile = static_cast<MissionTileWidget&>(At(_tilePool->GetAllTiles(), played)->content());
    RefreshCampaignProgressionAnimation(tile.missionObjectiveWidget().AnimationSequence());
}

void PVEMissionChoiceView::RefreshCampaignProgressionAnimation(MotionSequence& objectivesSequence)
{
    // Rebuilt on each call, because the objectives sequence belongs to whichever tile was picked
    // this time.
    std::vector<MotionSequence::SequenceElt> elements{{.clip = &objectivesSequence, .delay = 0}};
    if (_chapterCompletionSequence) {
        elements.push_back({.clip = _chapterCompletionSequence, .delay = 0});
    }
    _campaignProgressionAnimation->RebuildSequence(std::move(elements));
    _campaignProgressionAnimation->PlayForward();
}

void PVEMissionChoiceView::RefreshDetailledMissionTile()
{
    // Turns the current mission into its index before the base class draws the tile. If the
    // mission is not in the list, the earlier index is kept.
    for (int index = 0; index < Count(missionConfigs); ++index) {
        if (currentMissionConfig && Mission(index).missionId == currentMissionConfig->missionId) {
            currentlySelectedMissionIndex = index;
        }
    }
    // With no missions there is nothing for an index to point at, so the tile is hidden and the
    // base refresh is skipped.
    if (missionConfigs.empty()) {
        _detailledMissionTile->Owner().SetActive(false);
        return;
    }
    Super::RefreshDetailledMissionTile();
}

void PVEMissionChoiceView::RefreshNarrativeContent()
{
    // The chapter counts as unlocked when its first listed mission is. The emptiness test must
    // stay on the left, as IsUnlocked(0) reads the first element.
    const bool chapterUnlocked = !missionConfigs.empty() && IsUnlocked(0);
    // The closing cinematic is earned by finishing the chapter's final mission, and shown at all
    // only if the chapter has an outro path.
    const bool videoUnlocked = chapterConfig && playerProgressionModel->IsFinalMissionDone(*chapterConfig);
    const bool videoVisible = chapterConfig && !chapterConfig->outroVideoPath.empty();
    Super::RefreshNarrativeContent();
    if (isBriefingSelected) {
        // Exactly one of the two texts is active, the classified one standing in until the chapter
        // opens.
        _narrativeText->Owner().SetActive(chapterUnlocked);
        _classifiedNarrativeText->Owner().SetActive(!chapterUnlocked);
        RefreshCinematicPreview(videoVisible, videoUnlocked);
        RefreshBriefingGating(false);
    }
    if (_eventBackground) {
        _eventBackground->SetActive(false);
    }
    // Set whether or not the briefing is selected, since its tile stays in the list beside the
    // missions.
    _briefingTile->SetFileIcon(chapterUnlocked);
    _briefingTile->SetVideoIcon(videoVisible, videoUnlocked);
}

void PVEMissionChoiceView::RefreshCinematicPreview(bool isVisible, bool isUnlocked)
{
    Super::RefreshCinematicPreview(isVisible, isUnlocked);
    const bool isEnabled = AreNarrativeVideosEnabled();
    // With videos enabled, a locked cinematic shows its locked text and an earned one gets a
    // working button. With videos disabled neither happens, and the title and play icon are hidden
    // as well.
    _cinematicLockedText->SetActive(!isUnlocked && isEnabled);
    _cinematicButton->interactable = isUnlocked && isEnabled;
    _cinematicThumbnailChromaticBehaviour->isEffectEnabled = !isUnlocked;
    if (chapterConfig) {
        // If no sprite comes back, the image keeps the one that it already has.
        if (Ref<Sprite> thumbnail = AssetBundlesHelper::LoadSpriteOrFallback(chapterConfig->briefingThumbnailPath)) {
            _cinematicThumbnailImage->SetSprite(std::move(thumbnail));
        }
    }
    if (isUnlocked) {
        _cinematicThumbnailChromaticBehaviour->SetOff();
    }
    _cinematicPlayIcon->SetColor(Color(1, 1, 1, isUnlocked ? 1 : LOCKED_PLAY_ICON_ALPHA));
    _cinematicPlayIcon->Owner().SetActive(isEnabled);
    _cinematicTitle->SetActive(isEnabled);
}

void PVEMissionChoiceView::LaunchVideo(int)
{
    if (!chapterConfig) {
        return;
    }
    // Bound before the play command goes out, so that the end of the video cannot be missed.
    _videoPlayerModel->videoEndPlaying.Bind({this, &Self::VideoFinished});
    const std::string bundleName = chapterConfig->OutroVideoBundleName();
    // An empty name means that there is no bundle to ask for, and one already present is not
    // requested again.
    if (!bundleName.empty() && !Bundles().Has(bundleName)) {
        Dispatch(RequireBundlesCommand({bundleName}));
    }
    Dispatch(PlayVideoCommand::OutroOf(*chapterConfig, VIDEO_SKIP_DELAY, VIDEO_FADEOUT_TIME));
}

void PVEMissionChoiceView::VideoFinished(bool)
{
    // Drops the binding made by LaunchVideo, so it lasts for one playback and does not react to
    // videos started elsewhere.
    _videoPlayerModel->videoEndPlaying.Unbind({this, &Self::VideoFinished});
}

void PVEMissionChoiceView::OnMissionSelected(int index)
{
    // Cleared before the command below, so that a refresh caused by the player's own choice leaves
    // the scroll position alone.
    _chapterChangedRecently = false;
    Ref<MissionConfig> mission = FindCampaignMission(At(missionConfigs, index)->missionId);
    SetCurrentMissionConfig(mission);
    Execute(SelectMissionCommand{.missionId = mission->missionId, .mode = GameMode::CAMPAIGN});
    // Leaving the briefing needs its own refresh, since the chosen mission may be the one that was
    // already current. Otherwise no refresh is made directly here.
    if (isBriefingSelected) {
        isBriefingSelected = false;
        _detailledMissionTile->Owner().SetActive(true);
        RefreshAfterMissionChange();
    }
}

/// The briefing tile is shared with the event's missions, whose taps this must leave alone.
void PVEMissionChoiceView::OnMissionBriefingSelected(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    isBriefingSelected = true;
    RefreshAfterMissionChange();
}

void PVEMissionChoiceView::CurrentMissionChangedHandler(uint32_t missionId)
{
    // An unknown id leaves the current mission as it was, yet the view is still refreshed.
    if (Ref<MissionConfig> mission = FindCampaignMission(missionId)) {
        SetCurrentMissionConfig(std::move(mission));
    }
    RefreshAfterMissionChange();
}

void PVEMissionChoiceView::RefreshAfterMissionChange()
{
    // The list comes first because the tiles and the selected index are derived from it.
    SetMissionConfigs();
    RefreshMissionList();
    RefreshDetailledMissionTile();
    RefreshButtons();
    // The flag is not cleared here: the scroll bar follows each refresh after a chapter change
    // until the player picks a mission.
    if (_chapterChangedRecently) {
        RefreshScrollBar();
    }
}

// Merely records the change. The new chapter appears when a mission change follows, as that is
// what updates chapterConfig and refreshes the view.
void PVEMissionChoiceView::CurrentChapterChangedHandler(uint32_t)
{
    _chapterChangedRecently = true;
    isBriefingSelected = false;
}

void PVEMissionChoiceView::ItemQuantitiesChangedHandler(uint32_t, float)
{
    // Item amounts affect prices and availability on the buttons, so the list and the tiles are
    // left as they are.
    RefreshButtons();
}

void PVEMissionChoiceView::OnFightClicked(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::CAMPAIGN});
}

void PVEMissionChoiceView::OnFightLockedClicked(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    const Handle<SceneObject> fightParent = _fightButton->Owner().Parent();
    // A lock can come from the missing campaign unlockable or from the attempts. The first is
    // tested and ends the handler, so a player without access is not offered a purchase of
    // attempts.
    if (!HasLevelRequired()) {
        Dispatch(DisplayFloatingTextCommand{.transform = fightParent,
                                            .text = "FLOATING_LOCKED_ELITE_TAB"_key.GetReadable(),
                                            .duration = FLOATING_TEXT_SECONDS});
        return;
    }
    const BuyMessage message{_simulateButton->Owner().Parent(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    auto context = New<AttemptBuyContext>(static_cast<int>(currentMissionConfig->missionId), AttemptBuyContext::NO_ID,
                                          Price{ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, 1}, 0, message);
    Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
    Dispatch(DisplayFloatingTextCommand{.transform = fightParent,
                                        .text = "FLOATING_NOT_ENOUGH_REFRESH"_key.GetReadable(),
                                        .duration = FLOATING_TEXT_SECONDS});
}

void PVEMissionChoiceView::OnFightNotEnoughClicked(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    const Price cost = currentMissionConfig->entryPrice;
    const BuyMessage message{_fightButton->Owner().Parent(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    // Passes the full cost and the amount owned, not the difference: a cost of 6 with 4 owned goes
    // out as 6 and 4.
    auto context = New<DefaultBuyContext>(cost, playerProgressionModel->GetItemQuantity(cost.itemId), message);
    Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

void PVEMissionChoiceView::OnSimulateClick(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    // Needs a current mission and its chapter; SetCurrentMissionConfig sets the two together.
    const MissionConfig& mission = *currentMissionConfig;
    auto context =
        New<SimulateContext>(GameMode::CAMPAIGN, mission.missionId, 0, chapterConfig->id, chapterConfig->campaignId);
    Dispatch(SimulateTeamDeploymentBattleCommand{.context = std::move(context)});
}

void PVEMissionChoiceView::OnSimulateLockedClicked(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    const bool proposed = CampaignHelper::CheckContextualOffersForCampaign(
        GetDispatcher(), *playerProgressionModel, currentMissionConfig.Get(), _simulateButton->Owner());
    // The floating text is the fallback for when no offer could be proposed, so the player never
    // gets both.
    if (!proposed) {
        Dispatch(DisplayFloatingTextCommand{.transform = _simulateButton->Owner().Parent(),
                                            .text = "FLOATING_LOCKED_SIM"_key.GetReadable(),
                                            .duration = FLOATING_TEXT_SECONDS});
    }
}

void PVEMissionChoiceView::OnSimulateNotEnoughClicked(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    // The result is ignored: if no offer is proposed, this tap shows no text of its own.
    CampaignHelper::CheckContextualOffersForCampaign(GetDispatcher(), *playerProgressionModel,
                                                     currentMissionConfig.Get(), _simulateButton->Owner());
}

void PVEMissionChoiceView::OnBattleTechPressed(int)
{
    if (IsOwnStateCurrent()) {
        OpenBattlePopup();
    }
}

} // namespace Halberd
