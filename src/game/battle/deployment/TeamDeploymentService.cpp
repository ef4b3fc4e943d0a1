/*
 * Turns the player's choice of campaign, chapter, event, guild assignment or mission into a battle
 * context, and passes the commands of the team screen to the strategy of the current game mode. A
 * selection command usually sets the game mode, stores a context in the deployment model, copies
 * the chosen battle into the battle model, fills the player session and then asks for that session
 * to be saved. Opening the deployment screen picks the current strategy, and the later team
 * commands log an error when there is none. The session and progression models are fetched only
 * when the tessel is ready, so the command handlers that use them depend on that having happened.
 * Coming back to a deployment state rebuilds the mode, the battle data and the strategy from the
 * stored contexts.
 */
#include "game/battle/deployment/TeamDeploymentService.h"

#include "engine/logging/LiveLogger.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/battle/deployment/strategy/MissionTeamDeploymentStrategies.h"
#include "game/battle/deployment/strategy/PvpTeamDeploymentStrategies.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/presentation/registries/PopupByName.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// Every objective bit of a mission.
constexpr int ALL_OBJECTIVES = 7;

constexpr const char* SIMULATION_POPUP = "SimulationPopup";
constexpr const char* PICK_ORDER_POPUP = "PickOrderPopup";

/// The mission at the index, or the last one past the end.
uint32_t MissionAt(const std::vector<uint32_t>& missionIds, size_t index)
{
    // An empty list has to leave here, because size() - 1 is unsigned and would wrap round to a
    // huge index. With three missions, index 3 is clamped to 2 and gives the last one; the callers
    // rely on this when they ask for the mission after a final tutorial.
    if (missionIds.empty()) {
        return 0;
    }
    return missionIds[std::min(index, missionIds.size() - 1)];
}

} // namespace

// Only the models that GetModel can give at construction are taken here; the others wait for
// OnTesselReady. The strategies are created now but initialized there too, once those models have
// been assigned.
TeamDeploymentService::TeamDeploymentService()
    : _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _ordersConfigModel(GetModel<OrdersConfigModel>()),
      _battlesConfigModel(GetModel<BattlesConfigModel>()),
      _soldierTrainingModel(GetModel<SoldierTrainingModel>()),
      _campaignModel(GetModel<CampaignsConfigModel>()),
      _guildConfigModel(GetModel<GuildsConfigModel>())
{
    _strategiesByGameMode.Add(GameMode::CAMPAIGN, New<PVETeamDeploymentStrategy>());
    _strategiesByGameMode.Add(GameMode::PVP, New<PVPTeamDeploymentStrategy>());
    _strategiesByGameMode.Add(GameMode::EVENT, New<EventTeamDeploymentStrategy>());
    _strategiesByGameMode.Add(GameMode::GUILD_PVP, New<GuildPVPTeamDeploymentStrategy>());
    _strategiesByGameMode.Add(GameMode::GUILD_ENLIST, New<GuildEnlistTeamDeploymentStrategy>());

    BindCommand(&TeamDeploymentService::OnSelectCampaignCommand);
    BindCommand(&TeamDeploymentService::OnSelectChapterCommand);
    BindCommand(&TeamDeploymentService::OnSelectEventCommand);
    BindCommand(&TeamDeploymentService::OnSelectGuildAssignmentCommand);
    BindCommand(&TeamDeploymentService::OnSelectMissionCommand);
    BindCommand(&TeamDeploymentService::OnSelectFindItemMissionCommand);
    BindCommand(&TeamDeploymentService::OnSelectFindItemEventCommand);
    BindCommand(&TeamDeploymentService::OnUpdateBattleContextCommand);
    BindCommand(&TeamDeploymentService::OnRestoreBattleContextCommand);
    BindCommand(&TeamDeploymentService::OnClearBattleContextCommand);
    BindCommand(&TeamDeploymentService::OpenTeamDeploymentScreenCommandHandler);
    BindCommand(&TeamDeploymentService::OnSimulateTeamDeploymentBattleCommand);
    BindCommand(&TeamDeploymentService::PickTeamAddSoldierToTeamCommandHandler);
    BindCommand(&TeamDeploymentService::PickTeamRemoveSoldierFromTeamCommandHandler);
    BindCommand(&TeamDeploymentService::TeamDeploymentTacticsCommandHandler);
    BindCommand(&TeamDeploymentService::TeamDeploymentThrowLockErrorCommandHandler);
    BindCommand(&TeamDeploymentService::TeamDeploymentNewOpponentCommandHandler);
    BindCommand(&TeamDeploymentService::TeamDeploymentDeployCommandHandler);
    BindCommand(&TeamDeploymentService::PlaceSoldierToGridPoint);
    BindCommand(&TeamDeploymentService::TeamDeploymentOrderClickedCommandHandler);
    BindCommand(&TeamDeploymentService::TeamDeploymentUpgradeSoldierCommandHandler);
    BindCommand(&TeamDeploymentService::TeamDeploymentShowSoldierInfoCommandHandler);

    GetModel<TesselStateModel>()->tesselReady.Bind({this, &TeamDeploymentService::OnTesselReady});
    // The training model may be absent, and then no training update reaches the team from it. The
    // updates that come from the player's progression are bound separately in OnTesselReady.
    if (_soldierTrainingModel) {
        _soldierTrainingModel->onSoldiertrainableInfoUpdated.Bind({this, &TeamDeploymentService::UpdateAllTeamState});
        _soldierTrainingModel->onTrainingInfoUpdated.Bind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
    }
    StateMachine().onStateRestored.Add({this, &TeamDeploymentService::OnStateRestored});
}

void TeamDeploymentService::OnTesselReady()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _guildModel = GetModel<GuildModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);

    // Runs after the models above have been fetched and before the check on the progression model,
    // so the strategies are initialized even when there is no progression to bind to.
    for (const Ref<BaseTeamDeploymentStrategy>& strategy : _strategiesByGameMode.Values()) {
        strategy->Initialize();
    }

    if (!_playerProgressionModel) {
        return;
    }
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.soldierRankUpgraded.Bind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
    player.soldierTrained.Bind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
    player.soldierGearEquipped.Bind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
    player.soldierGearLevelUpgraded.Bind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
}

// Undoes the four progression bindings made in OnTesselReady, so a binding added there needs its
// counterpart here. The bindings of the constructor stay in place.
void TeamDeploymentService::OnReset()
{
    if (_playerProgressionModel) {
        PlayerProgressionModel& player = *_playerProgressionModel;
        player.soldierRankUpgraded.Unbind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
        player.soldierTrained.Unbind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
        player.soldierGearEquipped.Unbind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
        player.soldierGearLevelUpgraded.Unbind({this, &TeamDeploymentService::OnTrainingInfoUpdated});
    }
}

void TeamDeploymentService::OnSelectCampaignCommand(const SelectCampaignCommand& command)
{
    _teamDeploymentModel->SetCurrentGameMode(GameMode::CAMPAIGN);
    if (command.selectionType != PveFlowType::CAMPAIGN_LAST_MISSION) {
        LiveLogger::LogError("Unknown flow type to select a campaign.");
        return;
    }
    // The chapter has to be found first, since the mission is looked for inside it. An unknown or
    // empty campaign gives chapter 0, and a chapter that is not configured gives mission 0.
    const uint32_t chapter = CampaignIdToLastChapterId(command.campaignId);
    const uint32_t mission = ChapterIdToLastMissionId(chapter);
    SelectCampaignMission(command.selectionType, command.campaignId, chapter, mission);
}

void TeamDeploymentService::OnSelectChapterCommand(const SelectChapterCommand& command)
{
    _teamDeploymentModel->SetCurrentGameMode(GameMode::CAMPAIGN);
    uint32_t mission = 0;
    // CHAPTER_LAST_MISSION follows the unlock states, while CHAPTER_COMPLETION looks for a mission
    // with objectives still open. The two can differ: in a fully unlocked chapter the first gives
    // the last mission and the second may give an earlier one.
    if (command.selectionType == PveFlowType::CHAPTER_LAST_MISSION) {
        mission = ChapterIdToLastMissionId(command.chapterId);
    } else if (command.selectionType == PveFlowType::CHAPTER_COMPLETION) {
        mission = ChapterIdToUncompleteMissionId(command.chapterId);
    } else {
        LiveLogger::LogError("Unknown flow type to select a campaign.");
        return;
    }
    // The chapter's configuration is dereferenced directly, so the command must carry a configured
    // chapter id, although the mission lookups above accept an unknown one and return 0 or the
    // session's mission.
    const uint32_t campaign = _campaignModel->chaptersById.At(command.chapterId)->campaignId;
    SelectCampaignMission(command.selectionType, campaign, command.chapterId, mission);
}

// Shared end of the campaign and chapter selections. Ids without a configuration are accepted:
// they stay in the context as given, and the session gets a null config in their place.
void TeamDeploymentService::SelectCampaignMission(PveFlowType flow, uint32_t campaignId, uint32_t chapterId,
                                                  uint32_t missionId)
{
    const Ref<BattleContext> context = New<BattleContext>(GameMode::CAMPAIGN, missionId, chapterId, campaignId);
    _teamDeploymentModel->SetBattleContext(context);
    UpdateBattleData(context.Get());

    PlayerSessionModel& session = *_playerSessionModel;
    const CampaignsConfigModel& campaigns = *_campaignModel;
    session.currentPveFlow = flow;
    session.SetCurrentPveCampaignConfig(campaigns.campaignsById.GetOr(campaignId, nullptr));
    session.SetCurrentPveChapterConfig(campaigns.chaptersById.GetOr(chapterId, nullptr));
    session.SetCurrentPveMissionConfig(campaigns.missionsById.GetOr(missionId, nullptr));
    // The save is requested last, so that whoever handles the event finds the flow, campaign,
    // chapter and mission of this selection in the session and not a mix with the previous one.
    SavePveSession();
}

void TeamDeploymentService::OnSelectEventCommand(const SelectEventCommand& command)
{
    _teamDeploymentModel->SetCurrentGameMode(GameMode::EVENT);
    // The event id must be configured, as the result is dereferenced. The mission may still be 0
    // when the event lists none, and the session then gets whatever configuration that id finds,
    // or null.
    const uint32_t mission = GetLastEventMissionUnlocked(*_eventModel->idToEventConfig.At(command.eventId));
    const Ref<BattleContext> context =
        New<BattleContext>(GameMode::EVENT, mission, std::nullopt, std::nullopt, command.eventId);
    _teamDeploymentModel->SetBattleContext(context);
    UpdateBattleData(context.Get());
    SetEventSession(command.eventId, mission);
    SaveEventSession();
}

// Only fills the session; the callers request the save afterwards. The out-of-progression mission
// id is cleared on each call, so that it does not outlive the event selection it belonged to.
void TeamDeploymentService::SetEventSession(uint32_t eventId, uint32_t missionId)
{
    PlayerSessionModel& session = *_playerSessionModel;
    session.SetCurrentEventConfig(_eventModel->idToEventConfig.GetOr(eventId, nullptr));
    session.SetCurrentEventMissionConfig(_eventModel->idToMissionConfig.GetOr(missionId, nullptr));
    session.SetOutOfProgressionEventMissionId(0);
}

void TeamDeploymentService::OnSelectGuildAssignmentCommand(const SelectGuildAssignmentCommand& command)
{
    _teamDeploymentModel->SetCurrentGameMode(GameMode::GUILD_ENLIST);
    // Choosing an assignment starts at its first mission, index 0. A later SelectMissionCommand in
    // the same mode can move to another index.
    _teamDeploymentModel->SetBattleContext(
        New<EnlistmentBattleContext>(GameMode::GUILD_ENLIST, command.assignmentId, 0));
    SetGuildAssignmentSession(command.assignmentId, 0);
}

// Keeps the session's mission config, assignment config and assignment id in step. The id and the
// last selected index are recorded even when no configuration is found for them, in which case the
// configs become null.
void TeamDeploymentService::SetGuildAssignmentSession(uint32_t assignmentId, int missionIndex)
{
    PlayerSessionModel& session = *_playerSessionModel;
    session.SaveLastSelectedMissionIndexForPVPAssignment(assignmentId, missionIndex);

    const auto* missions = _guildConfigModel->assignmentMissionsByAssignmentId.Find(assignmentId);
    // The size is cast to int so that a negative index is compared as a signed number. With three
    // missions, 0 to 2 are accepted, while -1 and 3 give a null mission config.
    const bool hasMission = missions && missionIndex >= 0 && missionIndex < static_cast<int>(missions->size());
    session.SetCurrentGuildPvpAssignmentMissionConfig(hasMission ? missions->at(missionIndex) : nullptr);

    // The assignment is looked up in the guild's own war, so without a guild model or a war the
    // session gets no assignment config.
    const Ref<GuildPvpWarConfig> war = _guildModel ? _guildModel->OwnWar() : nullptr;
    session.SetCurrentGuildPvpAssignmentConfig(war ? war->idToAssignments.GetOr(assignmentId, nullptr) : nullptr);
    session.currentGuildPvpAssignmentID = assignmentId;
}

// The meaning of missionId depends on the mode: a mission's id for a campaign or an event, but a
// position in the assignment's list for GUILD_ENLIST, where extra carries the assignment id. A
// mode without a case, such as PVP, changes the current mode and leaves the stored context alone.
void TeamDeploymentService::OnSelectMissionCommand(const SelectMissionCommand& command)
{
    _teamDeploymentModel->SetCurrentGameMode(command.mode);
    Ref<BattleContext> context;
    switch (command.mode) {
    case GameMode::CAMPAIGN: {
        context = CampaignMissionContext(command.missionId);
        PlayerSessionModel& session = *_playerSessionModel;
        const CampaignsConfigModel& campaigns = *_campaignModel;
        session.currentPveFlow = PveFlowType::TARGET_MISSION;
        // The optional ids can be dereferenced because CampaignMissionContext always fills in both
        // the chapter and the campaign. The event case relies on EventMissionContext for the event
        // id in the same way.
        session.SetCurrentPveCampaignConfig(campaigns.campaignsById.GetOr(*context->campaignId, nullptr));
        session.SetCurrentPveChapterConfig(campaigns.chaptersById.GetOr(*context->chapterId, nullptr));
        session.SetCurrentPveMissionConfig(campaigns.missionsById.GetOr(command.missionId, nullptr));
        session.SetTargetPveMissionId(command.missionId);
        _playerProgressionModel->playMissionProgressionAnimation = false;
        // The target mission and the campaign session are saved by two separate events, so both
        // are needed here, and both come after the session has been filled.
        SaveTargetMission();
        SavePveSession();
        break;
    }
    case GameMode::EVENT:
        context = EventMissionContext(command.missionId);
        SetEventSession(*context->eventId, command.missionId);
        SaveEventSession();
        break;
    case GameMode::GUILD_ENLIST: {
        if (!command.extra) {
            LiveLogger::LogError("A guild assignment's mission was chosen without its assignment");
            return;
        }
        const int index = static_cast<int>(command.missionId);
        context = New<EnlistmentBattleContext>(GameMode::GUILD_ENLIST, *command.extra, index);
        SetGuildAssignmentSession(*command.extra, index);
        break;
    }
    default:
        return;
    }
    // Reached only with a context built by one of the cases above; the cases that cannot build one
    // have already returned, so a null context is never stored here.
    _teamDeploymentModel->SetBattleContext(context);
    UpdateBattleData(context.Get());
}

// Walks up from the mission to its chapter and from there to its campaign, so the caller needs
// only the mission id. Both configurations must exist, because each lookup is dereferenced.
Ref<BattleContext> TeamDeploymentService::CampaignMissionContext(uint32_t missionId) const
{
    const CampaignsConfigModel& campaigns = *_campaignModel;
    const uint32_t chapter = campaigns.missionsById.At(missionId)->chapterId;
    const uint32_t campaign = campaigns.chaptersById.At(chapter)->campaignId;
    return New<BattleContext>(GameMode::CAMPAIGN, missionId, chapter, campaign);
}

Ref<BattleContext> TeamDeploymentService::EventMissionContext(uint32_t missionId) const
{
    const uint32_t event = _eventModel->idToMissionConfig.At(missionId)->eventId;
    return New<BattleContext>(GameMode::EVENT, missionId, std::nullopt, std::nullopt, event);
}

// Unlike OnSelectMissionCommand, this adds a context instead of setting it, and touches neither
// the current game mode nor the session. OnStateRestored depends on that: the session's campaign
// mission is still there when the player comes back.
void TeamDeploymentService::OnSelectFindItemMissionCommand(const SelectFindItemMissionCommand& command)
{
    Ref<BattleContext> context;
    if (command.mode == GameMode::CAMPAIGN) {
        context = CampaignMissionContext(command.missionId);
    } else if (command.mode == GameMode::EVENT) {
        context = EventMissionContext(command.missionId);
    } else {
        return;
    }
    // Marked before the context is handed to the model, so that the model never receives it
    // without the flag.
    context->isFindItem = true;
    _teamDeploymentModel->AddBattleContext(context);
    UpdateBattleData(context.Get());
}

void TeamDeploymentService::OnSelectFindItemEventCommand(const SelectFindItemEventCommand& command)
{
    const uint32_t mission = GetLastEventMissionUnlocked(*_eventModel->idToEventConfig.At(command.eventId));
    const Ref<BattleContext> context =
        New<BattleContext>(GameMode::EVENT, mission, std::nullopt, std::nullopt, command.eventId);
    context->isFindItem = true;
    _teamDeploymentModel->AddBattleContext(context);
    UpdateBattleData(context.Get());
}

// The mode is taken from the context itself, so the two cannot disagree; the command must carry a
// context. The battle model is not refreshed here.
void TeamDeploymentService::OnUpdateBattleContextCommand(const UpdateBattleContextCommand& command)
{
    _teamDeploymentModel->SetCurrentGameMode(command.updatedContext->mode);
    _teamDeploymentModel->SetBattleContext(command.updatedContext);
}

void TeamDeploymentService::OnRestoreBattleContextCommand(const RestoreBattleContextCommand&)
{
    _teamDeploymentModel->Restore();
}

// Clears the event mission and the target mission along with the contexts, but leaves the
// session's current campaign mission, which OnStateRestored may still need to rebuild a context.
void TeamDeploymentService::OnClearBattleContextCommand(const ClearBattleContextCommand&)
{
    _teamDeploymentModel->Clear();
    _playerSessionModel->SetCurrentEventMissionConfig(nullptr);
    _playerSessionModel->SetTargetPveMissionId(0);
    _playerProgressionModel->playMissionProgressionAnimation = false;
}

void TeamDeploymentService::OpenTeamDeploymentScreenCommandHandler(const OpenTeamDeploymentScreenCommand& command)
{
    const Ref<BaseTeamDeploymentStrategy>* strategy = _strategiesByGameMode.Find(command.mode);
    if (!strategy) {
        // Dropping the previous strategy matters: otherwise the team commands that follow would
        // act on the team of another mode instead of being refused by HasStrategy.
        _currentStrategy = nullptr;
        LiveLogger::LogError(fmt::format("Cannot find the strategy for the mode {}", EnumName(command.mode)));
        return;
    }
    _currentStrategy = *strategy;
    (*strategy)->SetCurrent();
}

void TeamDeploymentService::OnSimulateTeamDeploymentBattleCommand(const SimulateTeamDeploymentBattleCommand& command)
{
    // Stored before the popup is requested, so that the simulation is already in the model when
    // the popup opens.
    _teamDeploymentModel->currentSimulation = command.context;
    ShowPopupByName(SIMULATION_POPUP);
}

void TeamDeploymentService::PickTeamAddSoldierToTeamCommandHandler(const PickTeamAddSoldierToTeamCommand& command)
{
    if (HasStrategy("Cannot add soldier as there is no strategy")) {
        _currentStrategy->AddSoldierToTeam(command.soldierId);
    }
}

void TeamDeploymentService::PickTeamRemoveSoldierFromTeamCommandHandler(
    const PickTeamRemoveSoldierFromTeamCommand& command)
{
    // The mission's preselected soldiers stay in the team.
    const Ref<BattleConfig> battle = BattleHelper::GetBattleConfig(*_teamDeploymentModel, *_campaignModel, *_eventModel,
                                                                   *_guildConfigModel, *_battlesConfigModel);
    // Without a battle there are no preselected soldiers to protect, and the removal goes on. For
    // a protected soldier the command ends silently, before the strategy is asked.
    if (battle &&
        std::ranges::find(battle->preselectedSoldierIds, command.soldierId) != battle->preselectedSoldierIds.end()) {
        return;
    }
    if (HasStrategy("Cannot remove soldier as there is no strategy")) {
        _currentStrategy->RemoveSoldierFromTeam(command.soldierId);
    }
}

void TeamDeploymentService::TeamDeploymentTacticsCommandHandler(const TeamDeploymentTacticsCommand&)
{
    if (HasStrategy("Cannot go to tactic screen as there is no strategy")) {
        _currentStrategy->Tactics();
    }
}

void TeamDeploymentService::TeamDeploymentThrowLockErrorCommandHandler(
    const TeamDeploymentThrowLockErrorCommand& command)
{
    if (HasStrategy("Cannot deploy soldiers as there is no strategy")) {
        _currentStrategy->ThrowLockError(command.targetObject);
    }
}

void TeamDeploymentService::TeamDeploymentNewOpponentCommandHandler(const TeamDeploymentNewOpponentCommand&)
{
    if (HasStrategy("Cannot deploy new opponent as there is no strategy")) {
        _currentStrategy->NewOpponent();
    }
}

void TeamDeploymentService::TeamDeploymentDeployCommandHandler(const TeamDeploymentDeployCommand&)
{
    if (HasStrategy("Cannot deploy soldiers as there is no strategy")) {
        _currentStrategy->Deploy();
    }
}

// Works on the context of the current state and needs no strategy. When that state has no team
// deployment context, the command is ignored without a log.
void TeamDeploymentService::PlaceSoldierToGridPoint(const PlaceSoldierOnGridPointCommand& command)
{
    const Ref<TeamDeploymentStateContext> context =
        StateMachine().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    if (!context) {
        return;
    }
    SelectedGrid& grid = context->selectedGridPositions;
    // In a grid of five slots, 0 to 4 are valid. The negative check comes first because an index
    // below zero would otherwise pass the upper bound and reach outside the grid.
    const auto isSlot = [&grid](int index) { return index >= 0 && index < static_cast<int>(grid.size()); };
    if (!isSlot(command.fromGridSlotIndex) || !isSlot(command.toGridSlotIndex)) {
        LiveLogger::LogWarning(
            fmt::format("No grid slot {} or {} to swap", command.fromGridSlotIndex, command.toGridSlotIndex));
        return;
    }
    // The grid is a reference into the state's context, so the swap changes the deployment itself.
    // Exchanging the two values keeps every entry: none is lost or doubled, and equal indices
    // leave the grid as it was.
    std::swap(grid[command.fromGridSlotIndex], grid[command.toGridSlotIndex]);
}

void TeamDeploymentService::TeamDeploymentOrderClickedCommandHandler(const TeamDeploymentOrderClickedCommand& command)
{
    PlayerSessionModel& session = *_playerSessionModel;
    // Raised before the event is dispatched, so that a listener choosing the order index can
    // already see that the picker is wanted. The second flag is set just before the popup is
    // requested.
    session.shouldPickOrderBeOpen = true;
    DispatchTessel(this, New<SelectOrderIndexEvent>(SelectOrderIndexEvent::SELECT_ORDER_INDEX, command.buttonIndex));
    session.isPickOrderOpen = true;
    ShowPopupByName(PICK_ORDER_POPUP);
}

void TeamDeploymentService::TeamDeploymentUpgradeSoldierCommandHandler(
    const TeamDeploymentUpgradeSoldierCommand& command)
{
    GoToSoldierSheet(command.soldierId, true);
}

void TeamDeploymentService::TeamDeploymentShowSoldierInfoCommandHandler(
    const TeamDeploymentShowSoldierInfoCommand& command)
{
    // Without a strategy this is false, and GoToSoldierSheet then logs the error and stays on the
    // screen. Otherwise a soldier of the team gets the upgrade filter and any other soldier the
    // collection filter.
    const bool isMember =
        _currentStrategy && _currentStrategy->StateContext()->soldierTeamData.HasSoldier(command.soldierId);
    GoToSoldierSheet(command.soldierId, isMember);
}

// The order matters: the strategy saves the current team first, then the soldier and the filter
// are announced, and only then does the state change, so that the sheet opens on a selection
// already made.
void TeamDeploymentService::GoToSoldierSheet(uint32_t soldierId, bool filtersTheTeam)
{
    if (!HasStrategy("Cannot go to soldier sheet as there is no strategy")) {
        return;
    }
    _currentStrategy->SaveCurrentConfig();
    DispatchTessel(this, New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
    if (filtersTheTeam) {
        DispatchTessel(this, New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_UPGRADE_COLLECTION,
                                                            std::vector<uint32_t>{0}, false));
    } else {
        DispatchTessel(this, New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION,
                                                            std::vector<uint32_t>(), true));
    }
    GetTesselService<ApplicationStateProxyService>()->ChangeState<SoldierSheetState>(
        {.stateData = New<SoldierSheetStateContext>(soldierId)});
}

void TeamDeploymentService::OnStateRestored(StateController& restoredState)
{
    const Ref<BattleContext> current = _teamDeploymentModel->CurrentBattleContext();
    // The signal comes for any restored state, so other states are left alone here, as is a
    // deployment without a stored context. The type check is also what makes the static_cast below
    // valid.
    if (!restoredState.Is<TeamDeploymentState>() || !current) {
        return;
    }
    const Ref<TeamDeploymentStateContext> context = static_cast<TeamDeploymentState&>(restoredState).GetStateContext();
    if (!context) {
        return;
    }

    // A campaign's deployment comes back to the session's campaign mission, whatever was chosen since.
    const Ref<MissionConfig>& pveMission = _playerSessionModel->CurrentPveMissionConfig();
    // For example, a player leaves a campaign deployment to look for an item in an event mission.
    // On return the current context is the event's, so a campaign context is rebuilt from the
    // session's mission, with its chapter and campaign. Without a mission in the session the
    // current context is kept.
    if (context->gameMode == GameMode::CAMPAIGN && !current->IsPve() && pveMission) {
        const uint32_t chapter = pveMission->chapterId;
        const uint32_t campaign = _campaignModel->chaptersById.At(chapter)->campaignId;
        _teamDeploymentModel->SetBattleContext(
            New<BattleContext>(GameMode::CAMPAIGN, pveMission->missionId, chapter, campaign));
    }

    // Read again, because the block above may have replaced the context; the one held in current
    // would then be out of date.
    const Ref<BattleContext> restored = _teamDeploymentModel->CurrentBattleContext();
    _teamDeploymentModel->SetCurrentGameMode(restored->mode);
    UpdateBattleData(restored.Get());

    // The strategy follows the mode of the restored screen, not that of the battle context. A mode
    // without a strategy leaves none current, so later commands are refused.
    const Ref<BaseTeamDeploymentStrategy>* strategy = _strategiesByGameMode.Find(context->gameMode);
    _currentStrategy = strategy ? *strategy : nullptr;
    if (strategy) {
        (*strategy)->SetCurrent();
        LiveLogger::Log("Restoring " + (*strategy)->TypeName() + " as current strategy.");
    }
}

// Brings the battle model in line with a context. When the context, the model or the battle is
// missing, the model keeps its previous battle, so callers cannot take the call as proof of a
// change.
void TeamDeploymentService::UpdateBattleData(const BattleContext* context)
{
    if (!context || !_battleModel) {
        return;
    }
    const int battleId = BattleHelper::GetBattleIdFromMode(context, *_campaignModel, *_eventModel, *_guildConfigModel);
    const Ref<BattleConfig>* battle = battleId > 0 ? _battlesConfigModel->battlesById.Find(battleId) : nullptr;
    if (battle) {
        _battleModel->SetCurrentConfig(*battle);
        // Set together with the configuration so that the count matches it: a battle with three
        // waves gives 3.
        _battleModel->waveCount = static_cast<int>((*battle)->waves.size());
    }
}

uint32_t TeamDeploymentService::CampaignIdToLastChapterId(uint32_t campaignId) const
{
    const std::vector<uint32_t>* chapters = _campaignModel->orderedChapterIdsByCampaignId.Find(campaignId);
    if (!chapters || chapters->empty()) {
        return 0;
    }
    // The first chapter is the answer even when it is locked. The walk then stops at the first
    // locked chapter, and one without a recorded state counts as locked: with unlocked, unlocked,
    // locked, unlocked, the second is returned.
    uint32_t last = chapters->front();
    for (const uint32_t chapter : *chapters) {
        if (!_playerProgressionModel->chapterIdToUnlockState.GetOr(chapter, false)) {
            break;
        }
        last = chapter;
    }
    return last;
}

uint32_t TeamDeploymentService::ChapterIdToLastMissionId(uint32_t chapterId) const
{
    const Ref<ChapterConfig>* chapter = _campaignModel->chaptersById.Find(chapterId);
    if (!chapter) {
        return 0;
    }
    const std::vector<uint32_t>& missions = (*chapter)->missionsIds;
    size_t candidate = 0;
    for (size_t index = 0; index < missions.size(); ++index) {
        const Ref<MissionConfig>* mission = _campaignModel->missionsById.Find(missions[index]);
        if (!mission) {
            // A mission without a configuration is passed over and does not end the walk, unlike a
            // locked one.
            continue;
        }
        if ((*mission)->IsFreeTutorialMission()) {
            // A free tutorial points to the mission after it, whatever that one's unlock state.
            // With a tutorial, an unlocked and a locked mission, the candidate goes to 1, stays at
            // 1, and the walk stops at index 2, giving the second mission. A tutorial in last
            // place points past the end, which MissionAt brings back to the tutorial itself.
            candidate = index + 1;
        } else if (_playerProgressionModel->missionIdToUnlockState.GetOr(missions[index], false)) {
            candidate = index;
        } else {
            break;
        }
    }
    return MissionAt(missions, candidate);
}

uint32_t TeamDeploymentService::ChapterIdToUncompleteMissionId(uint32_t chapterId) const
{
    const Ref<ChapterConfig>* chapter = _campaignModel->chaptersById.Find(chapterId);
    std::optional<size_t> candidate;
    if (chapter) {
        const std::vector<uint32_t>& missions = (*chapter)->missionsIds;
        for (size_t index = 0; index < missions.size(); ++index) {
            const Ref<MissionConfig>* mission = _campaignModel->missionsById.Find(missions[index]);
            if (mission && (*mission)->IsFreeTutorialMission()) {
                // Only a provisional answer, as the search goes on: a later mission with open
                // objectives replaces it, and if there is none, the mission after the last
                // tutorial is returned.
                candidate = index + 1;
                continue;
            }
            const int* objectives = _playerProgressionModel->missionIdToObjectives.Find(missions[index]);
            // A mission with no recorded objectives is passed over, not taken as open. With
            // recorded values 7, 7 and 3, the third mission is chosen, since 3 lacks one of the
            // three bits.
            if (mission && objectives && *objectives != ALL_OBJECTIVES) {
                candidate = index;
                break;
            }
        }
        if (candidate) {
            return MissionAt(missions, *candidate);
        }
    }
    // Reached when the chapter is unknown or offers no candidate, for instance when all its
    // recorded missions are complete and it has no tutorial. The result may then belong to another
    // chapter, or be 0 without a current mission.
    const Ref<MissionConfig>& current = _playerSessionModel->CurrentPveMissionConfig();
    return current ? current->missionId : 0;
}

uint32_t TeamDeploymentService::GetLastEventMissionUnlocked(const EventConfig& eventConfig) const
{
    uint32_t result = eventConfig.missionIds.empty() ? 0 : eventConfig.missionIds.front();
    // Unlike the chapter walk, this one does not stop at a locked mission: with unlocked, locked,
    // unlocked, the third is returned. The first mission is the answer when none is unlocked, and
    // a missing state is logged and skipped.
    for (const uint32_t mission : eventConfig.missionIds) {
        const bool* unlocked = _playerProgressionModel->missionIdToUnlockState.Find(mission);
        if (!unlocked) {
            LiveLogger::LogError(
                fmt::format("Can't find mission {} unlock state for event {}", mission, eventConfig.eventId));
        } else if (*unlocked) {
            result = mission;
        }
    }
    return result;
}

void TeamDeploymentService::UpdateTeamState(const std::vector<uint32_t>& soldierIds)
{
    if (!_currentStrategy) {
        LiveLogger::LogWarning("Cannot update team state as there is no strategy");
        return;
    }
    // The address of the caller's list is passed on, so it is valid only for the duration of this
    // call.
    _currentStrategy->UpdateSoldiers(&soldierIds);
}

// Bound to the training model, whose updates can arrive when no deployment has been opened; that
// case ends with a warning. The null passed to the strategy takes the place of the list of
// soldiers that UpdateTeamState gives.
void TeamDeploymentService::UpdateAllTeamState()
{
    if (!_currentStrategy) {
        LiveLogger::LogWarning("Cannot update team state as there is no strategy");
        return;
    }
    _currentStrategy->UpdateSoldiers(nullptr);
}

// Logs the caller's message as well as testing, so callers need only skip their work when it
// returns false.
bool TeamDeploymentService::HasStrategy(std::string_view error) const
{
    if (!_currentStrategy) {
        LiveLogger::LogError(std::string(error));
    }
    return _currentStrategy != nullptr;
}

// Only dispatches a request, and the event carries no session data, so the session has to be
// complete before this is called. The two functions below work in the same way.
void TeamDeploymentService::SavePveSession()
{
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PVE_SESSION));
}

void TeamDeploymentService::SaveTargetMission()
{
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_TARGET_MISSION));
}

void TeamDeploymentService::SaveEventSession()
{
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_EVENT_SESSION));
}

} // namespace Halberd
