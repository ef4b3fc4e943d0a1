/*
 * Turns changes of level, rank and soldier ownership into reached unlockables, order unlocks, open
 * chapters and pending screens. The models are fetched first, then OnCustomGameInitialized builds
 * the starting state and binds the model signals that drive the handlers. A player level change
 * collects unlockables and marks isLevelingUp. CheckDisplayProgression, repeated on state, popup
 * and objective changes, turns that mark into a screen at once or into a flag that Update
 * consumes. Campaign and event counts are separate and are rebuilt in full on each call.
 */
#include "game/meta/progression/ProgressionService.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/objectives/ObjectiveGroupConfig.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// No progression sequence starts while one of these is current.
const TypeList STATE_DELAYED_PLAYER_LEVEL_UP{
    &TypeOf<BattleState>(),
    &TypeOf<RewardBattlePVEState>(),
    &TypeOf<RewardBattlePVPState>(),
    &TypeOf<RewardBattleEventState>(),
    &TypeOf<RewardBattleGuildEnlistmentState>(),
    &TypeOf<RewardBattleGuildPVPState>(),
    &TypeOf<PlayerLevelUpState>(),
    &TypeOf<NewSoldierAvailableState>(),
    &TypeOf<SoldierCollectionState>(),
    &TypeOf<GachaPurchasedState>(),
    &TypeOf<GachaSequenceState>(),
    &TypeOf<GachaSoldierState>(),
    &TypeOf<TimelineState>(),
    &TypeOf<TimelineUnlocksState>(),
    &TypeOf<SoldierSheetState>(),
    &TypeOf<WeaponChangeState>(),
    &TypeOf<OfferPurchasedState>(),
};

/// The level-up opens at once from these.
const TypeList STATE_INSTANT_PLAYER_LEVEL_UP{&TypeOf<ObjectiveState>()};

// With no current state the answer is false for both lists. CanDisplayLevelUpInstantly then fails,
// while the state no longer holds back CanDisplayProgressionSequence.
bool IsCurrentStateIn(const TypeList& states)
{
    const TypeInfo* current = GameAccessor::StateMachine().CurrentStateType();
    return current && Contains(states, current);
}

/// Appends, in the metric's order, the types of its records that `reaches` accepts. A metric without records has none.
template <class Predicate>
void CollectMetric(const UnlockablesConfigModel& unlockables, UpgradeMetric metric, Predicate reaches,
                   std::vector<UnlockableType>& found)
{
    const auto* records = unlockables.unlockablesByUpgradeMetric.Find(metric);
    if (!records) {
        return;
    }
    for (const Ref<UnlockableConfig>& record : *records) {
        if (reaches(*record)) {
            found.push_back(record->type);
        }
    }
}

} // namespace

// The list is in ascending order of value, so its front is the nearest one. Null means that no
// previewed unlockable lies ahead, and callers have to expect it.
Ref<UnlockableConfig> ProgressionService::GetNextImportantUnlockable() const
{
    return _playerNextImportantUnlockables.empty() ? nullptr : _playerNextImportantUnlockables.front();
}

// Returns the live list, which the soldier's next upgrade or simulation clears and refills. The
// soldier needs an entry already, as made by StartSoldierTracking.
const ProgressionService::Unlockables& ProgressionService::GetLastSoldierUnlockables(uint32_t soldierId) const
{
    return _soldierIdToLastUnlockables.At(soldierId);
}

int ProgressionService::GetUnlockValue(UnlockableType type) const
{
    return _unlockablesModel->unlockablesByType.At(type)->value;
}

// With the flag set, the list goes to the model even when it is empty; without it, an empty list
// sends nothing. The list is emptied afterwards, so whoever shows GetLastPlayerUnlockables has to
// read it before this call.
void ProgressionService::SaveAndResetPlayerLastUnlockables(bool initializePlayerUnlockables)
{
    if (initializePlayerUnlockables) {
        _playerProgressionModel->InitPlayerUnlockables(_playerLastUnlockables);
    } else if (!_playerLastUnlockables.empty()) {
        _playerProgressionModel->AddPlayerUnlockables(_playerLastUnlockables);
    }
    _playerLastUnlockables.clear();
}

// Borrows the soldier's tracked list as scratch space and empties it before and after, so what a
// real upgrade left there is lost. The result goes only into the copy. For a copy raised to level
// 12, with records at 11 and 13 that the soldier does not hold, only the one at 11 is added.
void ProgressionService::SimulateSoldierLastUnlockables(SoldierProgression& progression)
{
    Unlockables& last = _soldierIdToLastUnlockables.GetOrAdd(progression.soldierId);
    last.clear();
    CollectSoldierUnlockables(progression, last);
    AddRange(progression.unlockables, last);
    last.clear();
}

bool ProgressionService::WillDisplayProgressionSequence() const
{
    // The flags have to be asked first, because CanDisplayProgressionSequence answers false while
    // either is set, even though a screen is on its way.
    if (_shouldDisplayLevelUp || _shouldDisplayNewSoldier) {
        return true;
    }
    // A pending level-up decides the answer alone. A waiting soldier counts only when there is
    // none, the same priority as in CheckDisplayProgression.
    if (_sessionModel->isLevelingUp) {
        return CanDisplayLevelUpInstantly() || CanDisplayProgressionSequence();
    }
    return !_sessionModel->newUnlockableSoldierIds.empty() && _tutorialModel->IsForcedTutorialComplete() &&
           CanDisplayProgressionSequence();
}

void ProgressionService::ForceSoldierUnlock(uint32_t soldierId)
{
    // The mark goes up before the event and the state change, because Update reads it and drops a
    // pending new-soldier screen that would otherwise replace the sheet. Nothing in this service
    // lowers it.
    _sessionModel->isUnlockSoldierForcedByTutorial = true;
    Dispatch(New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
    StateMachine().ChangeState<SoldierSheetState>(New<SoldierSheetStateContext>(soldierId));
}

// Everything below adds to the counters, so they all start from zero here; without that, a second
// call would double them.
void ProgressionService::UpdateCampaignCompletion()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.normalMissionCompletedCpt = player.hardMissionCompletedCpt = 0;
    player.normalMissionTotalCpt = player.hardMissionTotalCpt = 0;
    player.normalObjectiveCompletedCpt = player.hardObjectiveCompletedCpt = 0;
    player.hubCampaignCompletedCpt.Clear();
    player.hubCampaignTotalCpt.Clear();
    player.allCampaignCompletedCpt.Clear();
    player.allCampaignTotalCpt.Clear();

    // Counts a chapter only towards its own campaign, and only if that campaign is in the given
    // list. A campaign gets an entry when its first chapter is met, so one without chapters has
    // none. The mask here is ALL, while the normal and hard counters ask for MISSION_COMPLETE.
    // With 10 missions, 7 of them holding MISSION_COMPLETE and 4 holding ALL, the normal counter
    // gains 7 of 10 and the campaign 4 of 10.
    const auto addToCampaign = [&](const ChapterConfig& chapter, const std::vector<uint32_t>& campaignIds,
                                   OrderedMap<uint32_t, int>& completed, OrderedMap<uint32_t, int>& total) {
        for (const uint32_t campaignId : campaignIds) {
            if (campaignId != chapter.campaignId) {
                continue;
            }
            ComputeMissionCounts(chapter.missionsIds, MissionObjective::ALL, completed.GetOrAdd(campaignId));
            total.GetOrAdd(campaignId) += Count(chapter.missionsIds);
        }
    };

    for (const auto& [chapterId, chapter] : _campaignsModel->chaptersById) {
        // Any type other than NORMAL is counted as hard.
        const bool isNormal = chapter->type == MissionType::NORMAL;
        ComputeMissionCounts(chapter->missionsIds,
                             isNormal ? player.normalMissionCompletedCpt : player.hardMissionCompletedCpt);
        (isNormal ? player.normalMissionTotalCpt : player.hardMissionTotalCpt) += Count(chapter->missionsIds);
        (isNormal ? player.normalObjectiveCompletedCpt : player.hardObjectiveCompletedCpt) +=
            player.chapterIdToObjectivesCount.At(chapterId);
        // The two display lists are independent, so one chapter can count in both, in one or in
        // neither.
        addToCampaign(*chapter, _campaignsModel->campaignsDisplayedInHUB, player.hubCampaignCompletedCpt,
                      player.hubCampaignTotalCpt);
        addToCampaign(*chapter, _campaignsModel->campaignsDisplayedInCampaignChoice, player.allCampaignCompletedCpt,
                      player.allCampaignTotalCpt);
    }
    // Raised after the loop, so that listeners read finished totals and not partial ones.
    player.campaignCompletionUpdated.Execute();
}

// Each event is counted from zero and Set replaces the old figure, so repeated calls do not add
// up. The signal follows once every event has both figures.
void ProgressionService::UpdateEventsCompletion()
{
    for (const auto& [eventId, event] : _eventModel->idToEventConfig) {
        int completed = 0;
        ComputeMissionCounts(event->missionIds, completed);
        _playerProgressionModel->completedMissionCountByEventId.Set(eventId, completed);
        _playerProgressionModel->totalMissionCountByEventId.Set(eventId, Count(event->missionIds));
    }
    _eventModel->eventInfoUpdated.Execute(true);
}

// Adds to the counter without resetting it, which lets several chapters share one. Callers that
// want a fresh count pass in a zero.
void ProgressionService::ComputeMissionCounts(const std::vector<uint32_t>& missionIds, int objectives,
                                              int& counter) const
{
    for (const uint32_t missionId : missionIds) {
        // A mission without a record holds no bits, so it fails any mask but 0.
        const int done = _playerProgressionModel->missionIdToObjectives.GetOr(missionId, 0);
        // Every bit of the mask has to be present, not just one. With mask 0b011, a mission
        // holding 0b101 leaves 0b001 and is not counted, while 0b111 leaves 0b011 and is.
        if ((done & objectives) == objectives) {
            ++counter;
        }
    }
}

void ProgressionService::Start()
{
    VantorComplientService::Start();
    _unlockablesModel = GetModel<UnlockablesConfigModel>();
    _tutorialModel = GetModel<TutorialModel>();
    _campaignsModel = GetModel<CampaignsConfigModel>();
    _ordersModel = GetModel<OrdersConfigModel>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _objectivesConfigModel = GetModel<ObjectivesConfigModel>();
    _trainingModel = GetModel<SoldierTrainingModel>();
    _gameInitModel = GetModel<GameInitModel>();
    // The resting mode: CheckDisplayProgression switches to FRAME_UPDATE when it sets a display
    // flag, and Update switches back when it opens the screen.
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    // Popups are followed before OnCustomTesselReady has fetched the session model, which is why
    // PopupChangedHandler tests it for null.
    Popup().currentPopupChanged.Add({this, &ProgressionService::PopupChangedHandler});
}

// The handlers are removed before the base class is torn down, so that no signal calls into a
// service that is gone.
void ProgressionService::Destroy()
{
    Popup().currentPopupChanged.RemoveAll(this);
    StateMachine().onStateChanged.RemoveAll(this);
    UnbindProgressionSignals();
    VantorComplientService::Destroy();
}

void ProgressionService::OnCustomTesselReady()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _sessionModel = GetTesselModel<PlayerSessionModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    _objectiveEventsModel = GetTesselModel<ObjectiveEventsModel>(this);
    // States may change before the game is initialised. CheckDisplayProgression ignores them until
    // GameInitModel reports that it is.
    StateMachine().onStateChanged.Add({this, &ProgressionService::StateMachineStateChanged});
}

// The order matters. ComputeOrderUnlocks reads the list that ComputePlayerLastUnlockables fills
// and SaveAndResetPlayerLastUnlockables empties, so it has to run between them. The signals are
// bound last, when each soldier has its entry and the starting state is complete.
void ProgressionService::OnCustomGameInitialized()
{
    for (const Ref<SoldierProgression>& soldier : _sessionModel->allSoldiers) {
        StartSoldierTracking(soldier->soldierId);
    }
    // Starts from the current level, so that the first level change reports the right previous
    // one.
    _playerLastLevel = _playerProgressionModel->playerLevel;
    ComputePlayerLastUnlockables();
    ComputeOrderUnlocks();
    SortPlayerNextImportantUnlockables();
    SaveAndResetPlayerLastUnlockables(true);
    BindProgressionSignals();
}

void ProgressionService::Update()
{
    if (!_gameInitModel->IsInitialized()) {
        return;
    }
    // The level-up goes first; a new soldier behind it waits for the check after the next state change.
    if (_shouldDisplayLevelUp) {
        // Flag and mode are reset before SetState, because a state change runs
        // CheckDisplayProgression, which may set them again for the next screen. Resetting them
        // afterwards could wipe out that request.
        _shouldDisplayLevelUp = false;
        updateMode = Tessel::ServiceUpdateMode::MONITORING;
        StateMachine().SetState<PlayerLevelUpState>();
    } else if (_shouldDisplayNewSoldier) {
        _shouldDisplayNewSoldier = false;
        if (_sessionModel->isUnlockSoldierForcedByTutorial) {
            return;
        }
        updateMode = Tessel::ServiceUpdateMode::MONITORING;
        StateMachine().SetState<NewSoldierAvailableState>();
    }
}

// Each signal bound here has its counterpart in UnbindProgressionSignals; a new one has to be
// added to both.
void ProgressionService::BindProgressionSignals()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.soldierTrained.Bind({this, &ProgressionService::SoldierTrainedHandler});
    player.soldierRankUpgraded.Bind({this, &ProgressionService::SoldierRankUpgradedHandler});
    player.soldierGearLevelUpgraded.Bind({this, &ProgressionService::SoldierModLevelUpgradedHandler});
    player.soldierUnlocked.Bind({this, &ProgressionService::SoldierUnlockedHandler});
    player.playerLevelChanged.Bind({this, &ProgressionService::PlayerLevelChangedHandler});
    _objectiveModel->objectiveInfoUpdated.Bind({this, &ProgressionService::OnObjectiveUpdated});
    _objectiveEventsModel->objectiveEventsUpdated.Bind({this, &ProgressionService::SyncObjectiveSchedule});
}

// The models are fetched in OnCustomTesselReady, and Destroy may come before that, hence the null
// checks.
void ProgressionService::UnbindProgressionSignals()
{
    if (_playerProgressionModel) {
        PlayerProgressionModel& player = *_playerProgressionModel;
        player.soldierTrained.UnbindAll(this);
        player.soldierRankUpgraded.UnbindAll(this);
        player.soldierGearLevelUpgraded.UnbindAll(this);
        player.soldierUnlocked.UnbindAll(this);
        player.playerLevelChanged.UnbindAll(this);
    }
    if (_objectiveModel) {
        _objectiveModel->objectiveInfoUpdated.UnbindAll(this);
    }
    if (_objectiveEventsModel) {
        _objectiveEventsModel->objectiveEventsUpdated.UnbindAll(this);
    }
}

// Goes through all the player-level records instead of those between the old and new level, so a
// jump skips nothing. From level 4 to 7, records at 5, 6 and 7 that the player does not hold are
// all collected.
void ProgressionService::ComputePlayerLastUnlockables()
{
    const auto* records = _unlockablesModel->unlockablesByUpgradeMetric.Find(UpgradeMetric::PLAYER_LEVEL);
    if (!records) {
        return;
    }
    const int level = _playerProgressionModel->playerLevel;
    for (const Ref<UnlockableConfig>& record : *records) {
        if (_playerProgressionModel->HasPlayerUnlockable(record->type) || level < record->value) {
            continue;
        }
        // A type counts as not held until SaveAndResetPlayerLastUnlockables hands it over, so a
        // second level-up before that finds it again. AddUnique keeps it from being listed twice.
        AddUnique(_playerLastUnlockables, record->type);
        RemoveFirst(_playerNextImportantUnlockables, record);
    }
}

void ProgressionService::SortPlayerNextImportantUnlockables()
{
    auto* records = _unlockablesModel->unlockablesByUpgradeMetric.Find(UpgradeMetric::PLAYER_LEVEL);
    if (!records) {
        return;
    }
    // Sorts the config model's own list in place, so other readers of this metric see the new
    // order too. Records of equal value keep their order.
    StableSortBy(*records, [](const Ref<UnlockableConfig>& record) { return record->value; });
    for (const Ref<UnlockableConfig>& record : *records) {
        // Strictly above the level, since a record at the current level is already reached. At
        // level 5, previewed records at 3, 5, 6 and 8 leave 6 and 8.
        if (record->hasPreview && record->value > _playerProgressionModel->playerLevel) {
            _playerNextImportantUnlockables.push_back(record);
        }
    }
}

void ProgressionService::ComputeOrderUnlocks()
{
    for (const uint32_t orderId : _ordersModel->orderIdsSortedByPlayerLevel) {
        const OrderConfig& order = *_ordersModel->ordersById.At(orderId);
        // Reads the unlockables not yet handed over, so it has to run before they are cleared. The
        // second test protects progress: without it, an order already at rank 3 would fall back to
        // 0.
        if (Contains(_playerLastUnlockables, order.unlockableTypeEnum) &&
            !_playerProgressionModel->orderRankUnlocked.Contains(order.idCRC)) {
            _playerProgressionModel->orderRankUnlocked.Set(order.idCRC, 0);
        }
    }
}

// The empty list creates the entry that ComputeSoldierLastUnlockables looks up. Tracking is off
// for this first pass, so what the soldier already deserves is given to it without being listed as
// new. Its progression record has to exist.
void ProgressionService::StartSoldierTracking(uint32_t soldierId)
{
    SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    _soldierIdToLastUnlockables.Set(soldierId, {});
    ComputeSoldierLastUnlockables(progression, false);
}

// The list is emptied first, so with keepTrack it holds just what the latest upgrade reached,
// ready for GetLastSoldierUnlockables. Without keepTrack the unlockables still reach the model,
// but the list ends empty.
void ProgressionService::ComputeSoldierLastUnlockables(SoldierProgression& progression, bool keepTrack)
{
    const uint32_t soldierId = progression.soldierId;
    Unlockables& last = _soldierIdToLastUnlockables.At(soldierId);
    last.clear();
    CollectSoldierUnlockables(progression, last);
    // The unlockables are added before the power is updated. An upgrade that reaches nothing does
    // neither.
    if (!last.empty()) {
        _playerProgressionModel->AddSoldierUnlockables(last, soldierId);
        progression.UpdatePower(_playerProgressionModel->soldierIdToCalculatedStat.At(soldierId),
                                *_soldiersModel->soldiersById.At(soldierId));
    }
    if (!keepTrack) {
        last.clear();
    }
}

// Only collects and changes no model, so real upgrades and simulations can share it. Types reached
// by level come before those reached by rank, and anything missed earlier is picked up, because
// the test is "at least" and not "exactly".
void ProgressionService::CollectSoldierUnlockables(const SoldierProgression& progression, Unlockables& found) const
{
    // Whether the soldier holds a type is asked of its real record, even for a simulated copy.
    const auto isNew = [&](const UnlockableConfig& record) {
        return !_playerProgressionModel->HasSoldierUnlockable(record.type, progression.soldierId);
    };
    CollectMetric(
        *_unlockablesModel, UpgradeMetric::SOLDIER_LEVEL,
        [&](const UnlockableConfig& record) { return isNew(record) && progression.soldierLevel >= record.value; },
        found);
    CollectMetric(
        *_unlockablesModel, UpgradeMetric::SOLDIER_RANK,
        [&](const UnlockableConfig& record) { return isNew(record) && progression.rank >= record.value; }, found);
}

// Opens at most one normal and one hard chapter in a call, since each loop stops at its first
// success. Unlocked chapters and those above the player's level are passed over.
void ProgressionService::CheckForNewChapterAvailable()
{
    PlayerProgressionModel& player = *_playerProgressionModel;
    const auto level = static_cast<float>(player.playerLevel);
    const auto chaptersOf = [&](UnlockableType campaign) {
        const std::vector<uint32_t>* ids =
            _campaignsModel->orderedChapterIdsByCampaignId.Find(static_cast<uint32_t>(campaign));
        // A campaign without chapters gives an empty list, so its loop does nothing.
        return ids ? *ids : std::vector<uint32_t>();
    };
    const auto chapter = [&](uint32_t chapterId) -> const ChapterConfig& {
        return *_campaignsModel->chaptersById.At(chapterId);
    };
    const auto isUnlocked = [&](uint32_t chapterId) { return player.chapterIdToUnlockState.GetOr(chapterId, false); };

    const std::vector<uint32_t> normal = chaptersOf(UnlockableType::NORMAL);
    for (int index = 0; index < Count(normal); ++index) {
        const ChapterConfig& candidate = chapter(normal[index]);
        if (isUnlocked(candidate.id) || candidate.levelRequired > level) {
            continue;
        }
        // The first chapter needs only the level; a later one also needs the final mission of the
        // chapter before it. With required levels 1, 5 and 10, a level 6 player who has finished
        // the first chapter passes index 0 as unlocked, opens index 1 and stops.
        if (index == 0 || player.IsFinalMissionDone(chapter(normal[index - 1]))) {
            UnlockChapter(candidate);
            break;
        }
    }

    const std::vector<uint32_t> hard = chaptersOf(UnlockableType::HARD);
    for (int index = 0; index < Count(hard); ++index) {
        const ChapterConfig& candidate = chapter(hard[index]);
        if (isUnlocked(candidate.id) || candidate.levelRequired > level ||
            (index > 0 && !player.IsFinalMissionDone(chapter(hard[index - 1])))) {
            continue;
        }
        // A hard chapter also needs the final mission of the normal chapter at the same position,
        // so the two lists have to line up by index. Without a normal counterpart it stays closed.
        if (HasIndex(normal, index) && player.IsFinalMissionDone(chapter(normal[index]))) {
            UnlockChapter(candidate);
            break;
        }
    }
}

void ProgressionService::UnlockChapter(const ChapterConfig& chapter)
{
    _playerProgressionModel->chapterIdToUnlockState.Set(chapter.id, true);
    // The first mission opens together with its chapter, to give the player a way in. The later
    // missions are not touched here.
    if (!chapter.missionsIds.empty()) {
        _playerProgressionModel->missionIdToUnlockState.Set(chapter.missionsIds.front(), true);
    }
}

// Looks at neither popups nor display flags, so in these states an open popup does not hold the
// level-up back.
bool ProgressionService::CanDisplayLevelUpInstantly() const
{
    return IsCurrentStateIn(STATE_INSTANT_PLAYER_LEVEL_UP);
}

bool ProgressionService::CanDisplayProgressionSequence() const
{
    // A set flag means that a screen is already on its way, so no second sequence may be queued
    // behind it.
    if (_shouldDisplayLevelUp || _shouldDisplayNewSoldier || _isPopupOpened) {
        return false;
    }
    return !IsCurrentStateIn(STATE_DELAYED_PLAYER_LEVEL_UP);
}

// Decides whether a progression screen may open now. The requests live in the session model and
// outlast a refusal, so the next state change, popup closing or objective update tries again.
void ProgressionService::CheckDisplayProgression()
{
    if (!_gameInitModel->IsInitialized()) {
        return;
    }
    // A running tutorial holds everything back unless a new soldier is waiting; the tests below
    // then decide.
    if (_tutorialModel->IsTutorialRunning() && _sessionModel->newUnlockableSoldierIds.empty()) {
        return;
    }

    if (_sessionModel->isLevelingUp) {
        if (CanDisplayLevelUpInstantly()) {
            // Cleared before SetState, because the state change can lead back here, and a request
            // still pending could open the level-up again.
            _sessionModel->isLevelingUp = false;
            StateMachine().SetState<PlayerLevelUpState>();
            return;
        }
        // Otherwise the level-up stays pending for a later check.
        if (!CanDisplayProgressionSequence()) {
            return;
        }
        // The request moves from the session model to the flag that Update reads, so it cannot be
        // queued twice.
        _sessionModel->isLevelingUp = false;
        _shouldDisplayLevelUp = true;
    } else if (!_sessionModel->newUnlockableSoldierIds.empty() && _tutorialModel->IsForcedTutorialComplete() &&
               (CanDisplayLevelUpInstantly() || CanDisplayProgressionSequence())) {
        // The waiting soldiers are not removed here, so a later check may ask for the screen
        // again. While NewSoldierAvailableState is current, the delayed list prevents that.
        _shouldDisplayNewSoldier = true;
    } else {
        return;
    }
    // Reached only when one of the flags has just been set, so frame updates are switched on for a
    // reason.
    updateMode = Tessel::ServiceUpdateMode::FRAME_UPDATE;
}

void ProgressionService::PopupChangedHandler(IPopup* popup)
{
    // Stored before the early return, so that the popup state is right even when it changes before
    // the session model is there. Null means that no popup is left.
    _isPopupOpened = popup != nullptr;
    if (_isPopupOpened || !_sessionModel) {
        return;
    }
    // The check comes before the signal, so a listener that asks WillDisplayProgressionSequence
    // sees the decision already made.
    CheckDisplayProgression();
    _sessionModel->onPopupClosed.Execute();
}

void ProgressionService::StateMachineStateChanged(StateController*, StateController&)
{
    CheckDisplayProgression();
}

// The display check has to come last, since PlayerProgressionUpdatedHandler sets the isLevelingUp
// mark it looks for. The level passed in is ignored and read from the model.
void ProgressionService::PlayerLevelChangedHandler(int)
{
    DispatchObjectiveEvents();
    CheckForNewChapterAvailable();
    PlayerProgressionUpdatedHandler();
    CheckDisplayProgression();
}

void ProgressionService::PlayerProgressionUpdatedHandler()
{
    ComputePlayerLastUnlockables();
    ComputeOrderUnlocks();
    // The old level is published before the stored one moves on. Going from 4 to 5 leaves
    // lastPlayerLevel at 4 and _playerLastLevel at 5; in the reverse order both would be 5.
    _sessionModel->lastPlayerLevel = _playerLastLevel;
    _sessionModel->isLevelingUp = true;
    _playerLastLevel = _playerProgressionModel->playerLevel;
    _trainingModel->TrainingSolutionsOutdated();
}

void ProgressionService::SoldierTrainedHandler(uint32_t soldierId)
{
    DispatchObjectiveEvents();
    // Tracking is on, so what this upgrade reached stays readable until the same soldier's next
    // upgrade or simulation. The rank and gear handlers do the same.
    ComputeSoldierLastUnlockables(*_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId), true);
}

void ProgressionService::SoldierRankUpgradedHandler(uint32_t soldierId)
{
    ComputeSoldierLastUnlockables(*_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId), true);
}

void ProgressionService::SoldierModLevelUpgradedHandler(uint32_t soldierId)
{
    ComputeSoldierLastUnlockables(*_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId), true);
}

void ProgressionService::SoldierUnlockedHandler(uint32_t soldierId)
{
    // Comes first, so that the soldier has its entry before the event goes out.
    StartSoldierTracking(soldierId);
    DispatchObjectiveEvents();
}

// Writes the schedules straight into the shared objective groups in three passes, whose order
// decides who wins. The objective events come last and overwrite what the event config set for the
// same group: if the config closes it at 100 and the objective event at 200, it ends at 200.
void ProgressionService::SyncObjectiveSchedule()
{
    auto& groups = _objectivesConfigModel->objectivesGroupById;
    for (const auto& [eventId, event] : _eventModel->idToEventConfig) {
        // A reference of 0 is not looked up and ends in the same warning as an unknown group.
        const Ref<ObjectiveGroupConfig>* group =
            event->objectiveGroupReference != 0 ? groups.Find(event->objectiveGroupReference) : nullptr;
        if (!group) {
            LiveLogger::LogWarning(
                fmt::format("Unable to find objective group {0} from idToEventConfig. Are GD data dirty ?",
                            event->objectiveGroupReference));
            continue;
        }
        (*group)->startTime = event->startingTime;
        (*group)->endTime = event->closingTime;
        (*group)->isTimeZoneGlobal = event->isTimeZoneGlobal;
        (*group)->levelRequired = event->levelRequired;
    }
    // Touches only the next refresh date, which neither of the other passes sets, so its place
    // between them does not affect the result.
    for (const auto& [groupId, resetDate] : _playerProgressionModel->objectiveGroupIdToResetDate) {
        if (const Ref<ObjectiveGroupConfig>* group = groups.Find(groupId)) {
            (*group)->nextRefreshDate = resetDate;
        } else {
            LiveLogger::LogWarning(fmt::format(
                "Unable to find objective group {0} from objectiveGroupIdToResetDate. Are GD data dirty ?", groupId));
        }
    }
    // A group that is not found here is passed over without a warning, unlike in the passes above.
    for (const ObjectiveEventConfig& event : _objectiveEventsModel->objectiveEvents) {
        if (const Ref<ObjectiveGroupConfig>* group = groups.Find(event.objectiveGroupReference)) {
            (*group)->startTime = event.startingTime;
            (*group)->endTime = event.closingTime;
            (*group)->isTimeZoneGlobal = event.isTimeZoneGlobal;
            (*group)->levelRequired = event.requiredLevel;
        }
    }
    // Raised once, after the last pass, so that listeners do not see a schedule that is about to
    // be overwritten.
    _objectivesConfigModel->objectiveConfigUpdated.Execute();
}

void ProgressionService::DispatchObjectiveEvents()
{
    Dispatch(New<ObjectiveEvent>(ObjectiveEvent::OBJECTIVE_EVENTS));
}

} // namespace Halberd
