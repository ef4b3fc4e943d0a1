/*
 * Drives the mission choice screen of an event, filling in for events the hooks that its base view
 * calls for titles, locks, rewards, buttons and clicks. When a matching state is entered,
 * CheckViewActivate takes the event from the battle context, lists its missions, picks one,
 * redraws everything and then binds the model signals; leaving the state hides the event widgets
 * and unbinds them. Clicks mostly send commands or buy events, and the signals that come back
 * redraw only the parts they touch. The methods share currentEventConfig,
 * currentEventMissionConfig, the selected index and isBriefingSelected, so these must be set
 * before a refresh.
 */
#include "game/ui/events/EventMissionChoiceView.h"

#include "base/log/Console.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextCase.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/campaigns/CampaignOffers.h"
#include "game/meta/enemy-power/ComputeEnemyPowerService.h"
#include "game/ui/campaigns/DetailledMissionTileWidget.h"
#include "game/ui/campaigns/MissionTileWidget.h"
#include "game/ui/gacha/GachaLinkWidget.h"
#include "game/ui/leaderboards/EventLeaderboardPopup.h"
#include "game/ui/leaderboards/GuildEventLeaderboardPopup.h"
#include "game/ui/results/chapters/CompletionPanelWidget.h"
#include "game/ui/results/chapters/MilestoneRewardsPopup.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr float FLOATING_TEXT_SECONDS = 1;

/// What an event that takes no attempts can be played: without end.
constexpr int UNLIMITED = std::numeric_limits<int>::max();

/// "A", for every event's missions are named as those of a first chapter.
constexpr int EVENT_CHAPTER_INDEX = 0;

} // namespace

// Fields marked Required must be wired in the scene and are used without a null test. The position
// caption and the gacha link widget are optional, so code that touches them has to check them
// first.
void EventMissionChoiceView::Describe(TypeBuilder<EventMissionChoiceView>& type)
{
    type.Field("eventSpecificHeader", &Self::_eventSpecificHeader).Required();
    type.Field("leaderboardBackground", &Self::_leaderboardBackground).Required();
    type.Field("positionValue", &Self::_positionValue).Required();
    type.Field("positionCaption", &Self::_positionCaption);
    type.Field("leaderboardButton", &Self::_leaderboardButton).Required();
    type.Field("completionPanel", &Self::_completionPanel).Required();
    type.Field("gachaLinkWidget", &Self::_gachaLinkWidget);
}

void EventMissionChoiceView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _timeModel = GetModel<TimeModel>();
    _applicationStateProxyService = GetTesselService<ApplicationStateProxyService>();
    _eventModel = GetTesselModel<EventModel>(this);
    _guildModel = GetModel<GuildModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);

    _completionPanel->Init({this, &Self::OnMilestoneRewardButtonClick}, CompletionPanelWidget::ENABLE_MILESTONES);
    _leaderboardButton->InitButton();
    _leaderboardButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnLeaderboardButtonClick},
                                                           .title = "LEADERBOARD"_key.GetReadable(true)});
    playerSessionModel->currentEventMissionChanged.Bind({this, &Self::CurrentMissionChangedHandler});
    // Bound for the whole life of the view rather than per state, so a claim still updates the
    // milestone panel while another state is current. That is why OnCustomDestroy releases it
    // apart from BindStateSignals.
    playerProgressionModel->eventRewardClaim.Bind({this, &Self::OnEventRewardClaimed});
    // The widget is optional, so a scene without it only logs an error here and the rest of the
    // screen carries on. RefreshGachaLink and CheckViewActivate make the same test.
    if (_gachaLinkWidget) {
        _gachaLinkWidget->Initialize(*_storeModel, *playerSessionModel, *playerProgressionModel,
                                     *_applicationStateProxyService);
    } else {
        Console::Error("No gacha widget for the event mission choice view.");
    }
}

void EventMissionChoiceView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    BindStateSignals(false);
    if (playerProgressionModel) {
        playerProgressionModel->eventRewardClaim.UnbindAll(this);
    }
}

// Binds or releases the signals that matter only while the view's state is current. It is called
// with true at the end of CheckViewActivate, and with false on leaving the state and on
// destruction; the null tests let the destruction call pass even where a model was not obtained.
void EventMissionChoiceView::BindStateSignals(bool isBound)
{
    if (playerSessionModel) {
        playerSessionModel->currentEventMissionChanged.SetBound({this, &Self::CurrentMissionChangedHandler}, isBound);
    }
    if (_eventModel) {
        _eventModel->eventEnergyRefreshed.SetBound({this, &Self::EventEnergyRefreshed}, isBound);
    }
    if (playerProgressionModel) {
        playerProgressionModel->itemQuantitiesChanged.SetBound({this, &Self::ItemQuantitiesChangedHandler}, isBound);
    }
    if (teamDeploymentModel) {
        // Unbound first, so that a second entry never binds it twice.
        teamDeploymentModel->simulationEnded.Unbind({this, &Self::OnSimulateMissionEnded});
        teamDeploymentModel->simulationEnded.SetBound({this, &Self::OnSimulateMissionEnded}, isBound);
    }
    // Only the release of the clock is done here. Binding it is left to CheckViewActivate, since a
    // permanent event shows no countdown and must not get ticks.
    if (!isBound && _timeModel) {
        _timeModel->clockTicked.Unbind({this, &Self::OnClockTicked});
    }
}

// Runs on a state change and either hides the event parts or rebuilds them. The order matters: the
// event is settled first, then its mission list, then the selected mission, because RefreshAll and
// the methods below it read all three.
void EventMissionChoiceView::CheckViewActivate(const StateController* state)
{
    Super::CheckViewActivate(state);
    if (!state || !IsStateCorrespondsView(*state)) {
        _eventSpecificHeader->SetActive(false);
        if (_gachaLinkWidget) {
            _gachaLinkWidget->Owner().SetActive(false);
        }
        BindStateSignals(false);
        return;
    }
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // A context without an event id, or with an id the event model doesn't know, leaves the
    // previously shown event in place instead of clearing it.
    if (context && context->eventId) {
        if (const Ref<EventConfig> event = _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr)) {
            currentEventConfig = event;
        }
    }
    SetMissionConfigs();
    InitTargetMission();
    _eventSpecificHeader->SetActive(true);
    RefreshAll();
    if (currentEventConfig && currentEventConfig->type != EventKind::PERMANENT) {
        _timeModel->clockTicked.SetBound({this, &Self::OnClockTicked}, true);
        // Called once by hand so that the closing countdown and the lock text are right at once,
        // without waiting for the first tick.
        OnClockTicked();
    }
    RefreshGachaLink();
    BindStateSignals(true);
}

bool EventMissionChoiceView::IsStateCorrespondsView(const StateController& state)
{
    return state.Is<EventMissionChoiceState>() || state.Is<DailyMissionChoiceState>();
}

// Tests the same two states as IsStateCorrespondsView, but against the state machine's current
// state at the moment of the call. Click handlers use it to ignore a press that arrives when the
// screen is no longer the current one; having no state counts as not current.
bool EventMissionChoiceView::IsOwnStateCurrent() const
{
    const Handle<StateController> state = StateMachine().CurrentState();
    return state && (state->Is<EventMissionChoiceState>() || state->Is<DailyMissionChoiceState>());
}

// Chooses the mission to show on entry. With no out-of-progression mission, marked by id 0, it
// takes the furthest unlocked one; otherwise it keeps currentEventMissionConfig and only looks up
// its index. A mission that isn't in this event's list leaves the index as it was and sends no
// command.
void EventMissionChoiceView::InitTargetMission()
{
    if (!currentEventConfig) {
        return;
    }
    if (playerSessionModel->OutOfProgressionEventMissionId() == 0) {
        SetLastMissionUnlock();
        return;
    }
    if (!currentEventMissionConfig) {
        return;
    }
    const std::vector<uint32_t>& missionIds = currentEventConfig->missionIds;
    const auto found = std::ranges::find(missionIds, currentEventMissionConfig->missionId);
    if (found != missionIds.end()) {
        currentlySelectedMissionIndex = static_cast<int>(found - missionIds.begin());
        Execute(SelectMissionCommand{.missionId = *found, .mode = GameMode::EVENT});
    }
}

// Selects the last unlocked mission of the event, which must be set. The whole list is scanned
// without stopping at a locked entry: states unlocked, unlocked, locked give index 1, while
// unlocked, locked, unlocked give index 2. If none is unlocked, index 0 is selected, so the screen
// still has a mission to show.
void EventMissionChoiceView::SetLastMissionUnlock()
{
    const std::vector<uint32_t>& missionIds = currentEventConfig->missionIds;
    if (missionIds.empty()) {
        return;
    }
    int selected = 0;
    for (int index = 0; index < Count(missionIds); ++index) {
        const bool* unlocked = playerProgressionModel->missionIdToUnlockState.Find(missionIds[index]);
        // No entry is different from an entry that says locked: it is logged as a gap in the data,
        // and the mission is then passed over just like a locked one.
        if (!unlocked) {
            LiveLogger::LogWarning(fmt::format("Can't find mission {} unlock state for event {}", missionIds[index],
                                               currentEventConfig->eventId));
        } else if (*unlocked) {
            selected = index;
        }
    }
    currentEventMissionConfig = _eventModel->idToMissionConfig.GetOr(missionIds[selected], nullptr);
    currentlySelectedMissionIndex = selected;
    Execute(SelectMissionCommand{.missionId = missionIds[selected], .mode = GameMode::EVENT});
}

// Rebuilds the list behind the mission tiles in the order of the event's missionIds. An id without
// a config is logged and left out, never stored as null, so readers can dereference the entries.
// An index means the same mission here and in missionIds as long as each id has its config.
void EventMissionChoiceView::SetMissionConfigs()
{
    missionConfigs.clear();
    if (!currentEventConfig) {
        return;
    }
    for (const uint32_t missionId : currentEventConfig->missionIds) {
        if (const Ref<EventMissionConfig> mission = _eventModel->idToMissionConfig.GetOr(missionId, nullptr)) {
            missionConfigs.push_back(mission);
        } else {
            LiveLogger::LogError(fmt::format("Missing event mission {0}", missionId));
        }
    }
}

// The list holds mission configs of a more general type, so each entry is cast back to reach event
// fields such as rewardId. Callers dereference the result at once, so the index must be a valid
// position in missionConfigs.
Ref<EventMissionConfig> EventMissionChoiceView::ListedMission(int index) const
{
    return Cast<EventMissionConfig>(At(missionConfigs, index).Get());
}

const EventMissionConfig* EventMissionChoiceView::FindEventMission(uint32_t missionId) const
{
    return _eventModel->idToMissionConfig.GetOr(missionId, nullptr).Get();
}

// The event's own setting decides whether the global or the other time zone is used, so its start
// and closing times must be compared with this value and not with another clock. Needs a current
// event.
DateTime EventMissionChoiceView::Now() const
{
    return _dateModel->GetCurrentDateTime(currentEventConfig->isTimeZoneGlobal);
}

// Only guild events ask for a guild; for other kinds this is true whether or not the player has
// one.
bool EventMissionChoiceView::HasGuildIfNeeded() const
{
    return currentEventConfig->type != EventKind::GUILD_EVENT || _guildModel->ownGuild != nullptr;
}

// For events, the difficulty shown is the recommended power written as a plain number.
std::string EventMissionChoiceView::GetDifficultyText(int index)
{
    return std::to_string(GetRecommandedPower(index));
}

// A stored unlock settles the matter at once. Without one, only the first mission can still open,
// through the event's own conditions: level, guild and a start time that parses and has passed. So
// index 2 without a stored unlock stays locked even for a player who meets every condition.
bool EventMissionChoiceView::IsUnlocked(int index)
{
    const uint32_t missionId = ListedMission(index)->missionId;
    if (playerProgressionModel->missionIdToUnlockState.GetOr(missionId, false)) {
        return true;
    }
    if (index != 0) {
        return false;
    }
    const std::optional<DateTime> start = DateTime::TryParse(currentEventConfig->startingTime);
    return playerProgressionModel->playerLevel >= currentEventConfig->levelRequired && HasGuildIfNeeded() && start &&
           Now() > *start;
}

// Returns -1 for an event that allows no simulation, which differs from 0, the result for a
// mission with no recorded objectives. Keep the two apart when changing this.
int EventMissionChoiceView::GetNumberObjectivesCompleted(int index)
{
    if (!currentEventConfig->isSimulationAllowed) {
        return -1;
    }
    return playerProgressionModel->missionIdToObjectives.GetOr(ListedMission(index)->missionId, 0);
}

// Gives a pointer to the list inside the loot table, not a copy, so it must not outlive the table.
// Null means the table is unknown, and callers turn that into no icon, an empty text or an empty
// list.
const std::vector<Ref<LootReward>>* EventMissionChoiceView::Rewards(uint32_t lootTableId) const
{
    const LootTable* table = lootTableModel->FindTable(lootTableId);
    return table ? &table->singleLootRewards : nullptr;
}

Ref<Sprite> EventMissionChoiceView::GetFirstSoldierRewardIcon(int index)
{
    const EventMissionConfig& mission = *ListedMission(index);
    const std::vector<Ref<LootReward>>* rewards = Rewards(mission.rewardId);
    return rewards ? Super::GetFirstSoldierRewardIcon(*rewards, mission.missionId) : nullptr;
}

std::string EventMissionChoiceView::GetFirstSoldierRewardText(int index)
{
    const EventMissionConfig& mission = *ListedMission(index);
    const std::vector<Ref<LootReward>>* rewards = Rewards(mission.rewardId);
    return rewards ? Super::GetFirstSoldierRewardText(*rewards, mission.missionId) : std::string();
}

// A mission whose battle config can't be found counts as having no boss; GetBattleConfig has
// logged the gap by then.
bool EventMissionChoiceView::HasBoss(int index)
{
    const Ref<BattleConfig> battle = GetBattleConfig(index);
    return battle && battle->isBossBattle;
}

// True only where the event lets its missions be completed once; a finished mission of a
// repeatable event gives false.
bool EventMissionChoiceView::IsCompletedOneShotMission(int index)
{
    return currentEventConfig->completeOnce &&
           CampaignHelper::HasBeenCompleted(*playerProgressionModel, *ListedMission(index));
}

int EventMissionChoiceView::GetRecommandedPower(int index)
{
    return computeEnemyPowerService->GetEnemyPower(ListedMission(index)->missionId);
}

std::string EventMissionChoiceView::GetTimeObjective(int index)
{
    return StringFormatHelper::SecondToTime(static_cast<int>(ListedMission(index)->objectiveTimeOut));
}

// Goes from the listed mission to its event config and from there to the battle by battleId.
// Either step can fail, and each logs its own error and gives null, so callers have to test the
// result.
Ref<BattleConfig> EventMissionChoiceView::GetBattleConfig(int index)
{
    const uint32_t missionId = At(missionConfigs, index)->missionId;
    const EventMissionConfig* mission = FindEventMission(missionId);
    if (!mission) {
        LiveLogger::LogError(fmt::format("Missing event mission {0}", missionId));
        return nullptr;
    }
    const Ref<BattleConfig> battle = battlesConfigModel->battlesById.GetOr(mission->battleId, nullptr);
    if (!battle) {
        LiveLogger::LogError(
            fmt::format("Missing battle config for the id {0}, event mission {1}", mission->battleId, missionId));
    }
    return battle;
}

// The index is not used: the rewards are those of the currently selected mission, copied out of
// the loot table. No selection or no table gives an empty list.
std::vector<Ref<LootReward>> EventMissionChoiceView::GetLootRewards(int)
{
    if (!currentEventMissionConfig) {
        return {};
    }
    const std::vector<Ref<LootReward>>* rewards = Rewards(currentEventMissionConfig->rewardId);
    return rewards ? *rewards : std::vector<Ref<LootReward>>();
}

bool EventMissionChoiceView::IsTheCurrentMission(int index)
{
    // Choosing the briefing also selects the event's first mission, so without the
    // isBriefingSelected test the first mission's tile would be marked together with the briefing
    // tile.
    return !isBriefingSelected && currentEventMissionConfig &&
           At(missionConfigs, index)->missionId == currentEventMissionConfig->missionId;
}

std::string EventMissionChoiceView::GetNarrativeText()
{
    return currentEventConfig ? Localization::Get(currentEventConfig->inGameDescription) : std::string();
}

std::string EventMissionChoiceView::GetMissionName(int index)
{
    return CampaignHelper::GetMissionName(EVENT_CHAPTER_INDEX, index);
}

// Gives the reason why a mission can't be played, or an empty text when it is open. The first
// failing condition wins, in the order level, guild, start time, previous mission: a player at
// level 12 with no guild, in a guild event that asks for level 15, is told about the level only.
ReadableText EventMissionChoiceView::GetLockedText(int index)
{
    // The index is checked against the event's mission ids before anything else, because the clock
    // tick passes in the selected index without checking it.
    if (!currentEventConfig || index < 0 || index >= Count(currentEventConfig->missionIds)) {
        LiveLogger::LogError(fmt::format("Cannot get locked text of the mission at index {0} for the event {1}", index,
                                         currentEventConfig ? currentEventConfig->eventId : 0));
        return {};
    }
    const EventConfig& event = *currentEventConfig;
    ReadableText text;
    const std::optional<DateTime> start = DateTime::TryParse(event.startingTime);
    if (playerProgressionModel->playerLevel < event.levelRequired) {
        text = "PLAYER_LEVEL_REQUIREMENT"_key.Replace("{:PlayerLevel}", std::to_string(event.levelRequired));
    } else if (!HasGuildIfNeeded()) {
        text = "PLAYER_GUILD_REQUIREMENT"_key.GetReadable();
    } else if (start && Now() < *start) {
        const int seconds = static_cast<int>((*start - Now()).TotalSeconds());
        text = "LABEL_STARTS_IN"_key.Replace("{:Timer}", StringFormatHelper::SecondToTime(seconds));
    } else if (IsUnlocked(index)) {
        return {};
    } else {
        text = "COMPLETE_PREVIOUS_MISSION"_key.GetReadable();
    }
    return TextRecipe::InCapitals(text, Cased(text.text, TextCase::UPPER, true));
}

// Tells whether the event as a whole is closed to the player, whatever the mission. A start time
// that can't be parsed is logged and counts as already begun. Needs a current event.
bool EventMissionChoiceView::IsEventLocked() const
{
    const EventConfig& event = *currentEventConfig;
    if (playerProgressionModel->playerLevel < event.levelRequired || !HasGuildIfNeeded()) {
        return true;
    }
    const std::optional<DateTime> start = DateTime::TryParse(event.startingTime);
    if (!start) {
        LiveLogger::LogError("Cannot parse event startingTime " + event.startingTime);
        return false;
    }
    return Now() < *start;
}

// The base redraws the shared parts of the screen; the points and leaderboard header exists only
// for events and is added after it.
void EventMissionChoiceView::RefreshAll()
{
    Super::RefreshAll();
    RefreshEventTypeHeader();
}

void EventMissionChoiceView::RefreshHeader()
{
    Super::RefreshHeader();
    if (currentEventConfig) {
        // Set after the base has drawn its header, so that the event's title is the one that
        // stays. The subtitle under it is the countdown written by OnClockTicked.
        _header->SetHeader(Localization::GetReadable(currentEventConfig->inGameTitle, true), std::nullopt);
    }
}

// Rewrites the time left until the event closes on each tick. Without an event or a readable
// closing time it logs and leaves the header as it was.
void EventMissionChoiceView::OnClockTicked()
{
    if (!currentEventConfig) {
        LiveLogger::LogWarning("Cannot update event info as there is no current event.");
        return;
    }
    const std::optional<DateTime> closing = DateTime::TryParse(currentEventConfig->closingTime);
    if (!closing) {
        LiveLogger::LogError(
            fmt::format("Cannot parse the closing time for the event {0}", currentEventConfig->eventId));
        return;
    }
    const int seconds = static_cast<int>((*closing - Now()).TotalSeconds());
    _header->SetSubTitle(
        "LEADERBOARD_POPUP_SUBTITLE"_key.ToUpperReplace("{:Timer}", StringFormatHelper::SecondToTime(seconds)));
    // The lock text may itself hold a countdown to the start, and its reason changes once the
    // start has passed, so it has to be renewed on the tick as well.
    _detailledMissionTile->SetLockedDetails(GetLockedText(currentlySelectedMissionIndex));
}

// Draws two independent parts: the milestone panel for events with points, and the leaderboard
// strip. Guild events never show the milestone panel, but the strip depends on the meta type
// alone, so a guild event with a points leaderboard shows the strip without the panel.
void EventMissionChoiceView::RefreshEventTypeHeader()
{
    if (!currentEventConfig) {
        return;
    }
    const EventConfig& event = *currentEventConfig;
    const bool hasPoints = event.type != EventKind::GUILD_EVENT &&
                           (event.meta == EventMetaType::POINTS || event.meta == EventMetaType::POINTS_LEADERBOARD);
    SceneObject& pointsPanel = *_completionPanel->Owner().Parent();
    pointsPanel.SetActive(hasPoints && !event.eventStepRewardConfigs.empty());
    // Reads back the flag set just above, so the milestone widgets are filled only when there are
    // points and at least one step. Past this test, reaching the end of the steps therefore means
    // that all are collected, not that there were none.
    if (pointsPanel.IsActiveSelf()) {
        const int points = playerProgressionModel->GetItemQuantity(event.pointItemId);
        const std::vector<EventStepRewardConfig>& steps = event.eventStepRewardConfigs;
        // The current step is the first that is not both reached and collected, so a reached
        // reward stays in view until it is claimed. With steps at 100, 200 and 300, 250 points and
        // only the first collected, the second is current: position is 1, the text ends in 1/3 and
        // the progress is 250 out of 200.
        const auto current = std::ranges::find_if(
            steps, [&](const EventStepRewardConfig& step) { return !(points >= step.pointValue && step.collected); });
        if (IsEventLocked()) {
            _completionPanel->LockClaimCapability();
        }
        if (current == steps.end()) {
            _completionPanel->SetRewardClaimed("COMPLETED"_key.ToUpper());
        } else {
            // The distance from the start is the number of finished steps before the current one,
            // which is why the count starts at 0 and not at 1.
            const int position = static_cast<int>(current - steps.begin());
            _completionPanel->SetMilestone(fmt::format("{} {}/{}", "MILESTONE"_key.ToUpper(), position, Count(steps)));
            _completionPanel->SetProgression(points, current->pointValue);
        }
    }
    const bool hasLeaderboard = event.meta == EventMetaType::POINTS_LEADERBOARD;
    _leaderboardBackground->SetActive(hasLeaderboard);
    if (hasLeaderboard) {
        // Position 0 stands for no rank and is shown as an empty value.
        _positionValue->SetText(event.position != 0 ? std::to_string(event.position) : std::string());
        // Without a place the caption says so, rather than stand over nothing beside the leaderboard's button.
        if (_positionCaption) {
            const bool isRanked = event.position != 0;
            _positionCaption->SetText(isRanked ? "LEADERBOARD_PLACE"_key.GetReadable(true)
                                               : "NO_RANK"_key.GetReadable(true));
            // Above the place, or alone across the room.
            _positionCaption->SetAlignment(isRanked ? Alignment::UPPER_LEFT : Alignment::MIDDLE_LEFT);
        }
        _leaderboardButton->ChangeState(ButtonStateEnum::NORMAL);
    }
}

// Shows the link only when the event's gacha leads to a valid offer. The store check also fills in
// the offer used below, so it has to run first; in the other cases the widget is hidden, which
// also clears what an earlier event left on screen.
void EventMissionChoiceView::RefreshGachaLink()
{
    if (!_gachaLinkWidget) {
        return;
    }
    Ref<StoreOffer> offer;
    if (!currentEventConfig || !_storeModel->IsGachaOfferDataValid(currentEventConfig->gacha, offer)) {
        _gachaLinkWidget->Owner().SetActive(false);
        return;
    }
    _gachaLinkWidget->Owner().SetActive(true);
    // A gacha paid with a free item shows that item's icon; otherwise the icon is that of the
    // offer's currency.
    const uint32_t currency = offer->IsFreeItemGacha() ? offer->freeItem : offer->currencyType;
    const Ref<Sprite> gachaIcon =
        Assets().Load<Sprite>(offer->visualItemImg, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    _gachaLinkWidget->SetOffer(offer, gachaIcon, LoadItemIcon(currency), true);
}

Ref<Sprite> EventMissionChoiceView::LoadItemIcon(uint32_t itemId) const
{
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *itemsConfigModel, *gearsConfigModel);
    return item ? Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH) : nullptr;
}

// Redraws the fight and simulate buttons from what the player can still play. Energy, tokens and
// progress are counted anew on each call, so handlers simply call this after a change. Without an
// event and a mission, only the base's work is done.
void EventMissionChoiceView::RefreshButtons()
{
    Super::RefreshButtons();
    if (!currentEventConfig || !currentEventMissionConfig) {
        return;
    }
    const EventConfig& event = *currentEventConfig;
    const EventMissionConfig& mission = *currentEventMissionConfig;
    const MissionAvailability availability =
        CampaignHelper::GetNbMissionsPossible(*playerProgressionModel, *_eventModel, mission.missionId);
    const MissionAvailability autoWin =
        CampaignHelper::GetNbAutoWinPossible(*playerProgressionModel, *_eventModel, event, mission.missionId);

    _fightButton->ChangeState(availability.availability);
    // Three cases: a limited number of attempts shows the energy icon with a cost of 1, even when
    // the button is locked; unlimited but locked replaces the button with the completed text;
    // unlimited and playable shows no cost. With 3 attempts possible, for example, the first case
    // applies.
    if (availability.nbMissionPossible != UNLIMITED) {
        const Ref<Sprite> energyIcon = Assets().Load<Sprite>(event.GetEnergyIconPath(*itemsConfigModel),
                                                             AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        _fightButton->RefreshCurrency(energyIcon, 1);
    } else if (availability.availability == ButtonStateEnum::LOCK) {
        _fightButton->Owner().SetActive(false);
        _missionCompletedTextFeedback->SetActive(true);
    } else {
        _fightButton->RefreshCurrency(nullptr, 0);
    }
    _fightButton->RefreshTitle(fightKeyword);

    // The button is hidden altogether where the event allows no simulation; its state and its
    // price in auto-win tokens are set only when it is visible.
    _simulateButton->Owner().SetActive(event.isSimulationAllowed);
    if (event.isSimulationAllowed) {
        _simulateButton->ChangeState(autoWin.availability);
        _simulateButton->RefreshCurrency(LoadItemIcon(ItemIdHelper::AUTOWIN_TOKEN), mission.simulationPrice.amount);
    }
}

// Returns 0 when no mission is selected.
uint32_t EventMissionChoiceView::GetSelectedMissionId()
{
    return currentEventMissionConfig ? currentEventMissionConfig->missionId : 0;
}

// The briefing tile appears only for events that ask for their description to be shown, and is
// marked as selected by isBriefingSelected, the same flag that keeps the mission tiles unmarked.
void EventMissionChoiceView::RefreshMissionList()
{
    const bool showsBriefing = currentEventConfig && currentEventConfig->showInGameDescription;
    _briefingTile->Owner().SetActive(showsBriefing);
    if (showsBriefing) {
        _briefingTile->SetBriefingTile(true, true, isBriefingSelected);
    }
    Super::RefreshMissionList();
}

void EventMissionChoiceView::RefreshNarrativeContent()
{
    Super::RefreshNarrativeContent();
    // Done after the base's refresh, so that its choice for the cinematic panel is overridden
    // while the briefing is shown.
    if (isBriefingSelected) {
        _cinematicPanel->SetActive(false);
        RefreshBriefingGating(true);
    }
    if (_eventBackground) {
        _eventBackground->SetActive(true);
        // An event without a tile background keeps the sprite the image already has.
        if (Image* image = _eventBackground->GetComponent<Image>();
            image && currentEventConfig && !currentEventConfig->tileBackground.empty()) {
            image->SetSprite(Assets().Load<Sprite>(currentEventConfig->tileBackground,
                                                   AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
        }
    }
    _briefingTile->SetFileIcon(true);
    _briefingTile->SetVideoIcon(false, false);
}

// The flag, index and mission config are set before the command is sent, so that a refresh it
// leads to already finds the new selection. The index is looked up in the event's missionIds.
void EventMissionChoiceView::OnMissionSelected(int index)
{
    isBriefingSelected = false;
    _detailledMissionTile->Owner().SetActive(true);
    currentlySelectedMissionIndex = index;
    const uint32_t missionId = At(currentEventConfig->missionIds, index);
    currentEventMissionConfig = _eventModel->idToMissionConfig.GetOr(missionId, nullptr);
    Dispatch(SelectMissionCommand{.missionId = missionId, .mode = GameMode::EVENT});
}

void EventMissionChoiceView::OnMissionBriefingSelected(int)
{
    if (!IsOwnStateCurrent() || !currentEventConfig || currentEventConfig->missionIds.empty()) {
        return;
    }
    // The event's first mission is sent as the selection, since a briefing has no mission id of
    // its own; this flag, set beforehand, is what tells the two apart on the next refresh.
    isBriefingSelected = true;
    Dispatch(SelectMissionCommand{.missionId = currentEventConfig->missionIds.front(), .mode = GameMode::EVENT});
}

void EventMissionChoiceView::OnFightClicked(int)
{
    if (IsOwnStateCurrent()) {
        Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::EVENT});
    }
}

void EventMissionChoiceView::OnFightLockedClicked(int)
{
    if (!IsOwnStateCurrent()) {
        return;
    }
    Dispatch(DisplayFloatingTextCommand{.transform = _fightButton->Owner().Parent(),
                                        .text = "FLOATING_NOT_ENOUGH_REFRESH"_key.GetReadable(),
                                        .duration = FLOATING_TEXT_SECONDS});
}

// Offers a way to get more attempts, depending on how the event is paid for. Energy held as an
// item is bought as that item; otherwise, an event with an energy price offers one attempt
// refresh. An event with neither only shows the floating text.
void EventMissionChoiceView::OnFightNotEnoughClicked(int)
{
    if (!IsOwnStateCurrent() || !currentEventConfig) {
        return;
    }
    const EventConfig& event = *currentEventConfig;
    const BuyMessage message{_fightButton->Owner().Parent(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    if (!event.HasEnergyAsItem() && event.energyPrice) {
        auto context = New<AttemptBuyContext>(-1, static_cast<int>(event.eventId),
                                              Price{ItemIdHelper::EVENT_ATTEMPT_REFRESH, 1}, 0, message);
        Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
        return;
    }
    if (event.HasEnergyAsItem()) {
        // The amount offered is the event's full starting energy, not just what one fight costs:
        // with a starting energy of 5, the price asks for 5 of the energy item.
        const Price cost{event.energyItem, event.GetStartEnergy(*itemsConfigModel, *playerProgressionModel)};
        auto context = New<DefaultBuyContext>(cost, playerProgressionModel->GetItemQuantity(event.energyItem), message);
        Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
        return;
    }
    Dispatch(DisplayFloatingTextCommand{.transform = _fightButton->Owner().Parent(),
                                        .text = "FLOATING_NOT_ENOUGH_REFRESH"_key.GetReadable(),
                                        .duration = FLOATING_TEXT_SECONDS});
}

void EventMissionChoiceView::OnSimulateClick(int)
{
    if (!IsOwnStateCurrent() || !currentEventMissionConfig) {
        return;
    }
    auto context = New<SimulateContext>(GameMode::EVENT, currentEventMissionConfig->missionId, 0, std::nullopt,
                                        std::nullopt, currentEventConfig->eventId);
    Dispatch(SimulateTeamDeploymentBattleCommand{.context = std::move(context)});
}

// Tries a contextual offer first and explains the lock only if none was proposed, so the player
// never gets both. With all objectives done, what is missing is attempts; otherwise the text says
// that simulation is still locked.
void EventMissionChoiceView::OnSimulateLockedClicked(int)
{
    if (!IsOwnStateCurrent() || !currentEventMissionConfig) {
        return;
    }
    const bool proposed = CampaignHelper::CheckContextualOffersForEvent(GetDispatcher(), *playerProgressionModel,
                                                                        currentEventConfig.Get(),
                                                                        _simulateButton->Owner(), *itemsConfigModel);
    if (proposed) {
        return;
    }
    const bool hasAllStars = playerProgressionModel->missionIdToObjectives.GetOr(currentEventMissionConfig->missionId,
                                                                                 0) == MissionObjective::ALL;
    Dispatch(DisplayFloatingTextCommand{.transform = &_simulateButton->Owner(),
                                        .text = hasAllStars ? "FLOATING_NOT_ENOUGH_REFRESH"_key.GetReadable()
                                                            : "FLOATING_LOCKED_SIM"_key.GetReadable(),
                                        .duration = FLOATING_TEXT_SECONDS});
}

// The result of the offer check is ignored on purpose of the flow: when no offer is proposed, the
// press shows no text, unlike a press on the locked button.
void EventMissionChoiceView::OnSimulateNotEnoughClicked(int)
{
    if (IsOwnStateCurrent()) {
        CampaignHelper::CheckContextualOffersForEvent(GetDispatcher(), *playerProgressionModel,
                                                      currentEventConfig.Get(), _simulateButton->Owner(),
                                                      *itemsConfigModel);
    }
}

void EventMissionChoiceView::OnBattleTechPressed(int)
{
    if (IsOwnStateCurrent()) {
        OpenBattlePopup();
    }
}

// Guild events rank guilds in a popup of their own; every other kind opens the common event
// leaderboard.
void EventMissionChoiceView::OnLeaderboardButtonClick(int)
{
    if (!currentEventConfig) {
        return;
    }
    if (currentEventConfig->type == EventKind::GUILD_EVENT) {
        GuildEventLeaderboardPopup::Open();
    } else {
        EventLeaderboardPopup::Open();
    }
}

void EventMissionChoiceView::OnMilestoneRewardButtonClick()
{
    MilestoneRewardsPopup::Open();
}

/// Bound to no control.
void EventMissionChoiceView::OnBuyAttempted(int)
{
    if (!currentEventConfig || !currentEventConfig->energyPrice) {
        return;
    }
    const uint32_t itemId = currentEventConfig->energyPrice->itemId;
    // Asks for one unit of the energy price's item and passes along how many the player already
    // holds.
    auto context = New<AttemptBuyContext>(-1, static_cast<int>(currentEventConfig->eventId), Price{itemId, 1},
                                          playerProgressionModel->GetItemQuantity(itemId));
    Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

// Follows a mission change announced by the session model. An id without an event config keeps the
// previous mission, but the list, detail tile and buttons are still redrawn, because
// isBriefingSelected may have changed even when the mission has not.
void EventMissionChoiceView::CurrentMissionChangedHandler(uint32_t missionId)
{
    if (const Ref<EventMissionConfig> mission = _eventModel->idToMissionConfig.GetOr(missionId, nullptr)) {
        currentEventMissionConfig = mission;
    }
    RefreshMissionList();
    RefreshDetailledMissionTile();
    RefreshButtons();
}

// Not filtered by item: the energy item and the auto-win token both bear on the buttons, so any
// change in quantity leads to a recount.
void EventMissionChoiceView::ItemQuantitiesChangedHandler(uint32_t, float)
{
    RefreshButtons();
}

// Energy of another event, or a refresh that arrives while another screen is current, is ignored;
// CheckViewActivate redraws the buttons on the next entry anyway.
void EventMissionChoiceView::EventEnergyRefreshed(uint32_t eventId)
{
    if (IsOwnStateCurrent() && currentEventConfig && currentEventConfig->eventId == eventId) {
        RefreshButtons();
    }
}

// Renews the points, the milestone and the gacha link after a simulated battle. The buttons are
// left to the handlers for item quantities and event energy.
void EventMissionChoiceView::OnSimulateMissionEnded(SimulateContext*)
{
    RefreshEventTypeHeader();
    RefreshGachaLink();
}

// Once a step is marked as collected, the search in RefreshEventTypeHeader moves on to the next
// one, so this redraw is what advances the milestone after a claim.
void EventMissionChoiceView::OnEventRewardClaimed(int)
{
    RefreshEventTypeHeader();
}

} // namespace Halberd
