/*
 * Carries a battle from its start to the server's answer, and also handles simulated missions.
 * Initialisation resets the battle model, gathers the soldiers and takes the costs due up front;
 * the prepare controllers send the chosen loadout; the play controllers send the result once the
 * battle is over. They share the current battle context of TeamDeploymentModel and the
 * BattleModel, whose recaps, objective and give-up flag must be filled in before a play controller
 * runs. Requests are built in _params and then pushed, while most stock and counter changes wait
 * for the success handler.
 */
#include "game/battle/controllers/MissionControllers.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/events/NetworkEventResponseModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"

namespace Halberd {

namespace {

// This is a bit mask and not a value to compare with: an objective of 5 (binary 101) counts as
// complete, while 6 (binary 110) does not.
constexpr int MISSION_COMPLETE = 1;
constexpr int GUILD_LOST_CODE = 103;

const ChapterConfig& ChapterOf(const CampaignsConfigModel& campaigns, uint32_t missionId)
{
    return *campaigns.chaptersById.At(campaigns.chapterIdsByMissionId.At(missionId));
}

// Gives null for an unknown mission, which callers turn into event id 0 when the context brings no
// event id either.
Ref<EventMissionConfig> FindEventMission(const EventModel& events, uint32_t missionId)
{
    return events.idToMissionConfig.GetOr(missionId, nullptr);
}

} // namespace

Json IdListParameter(const std::vector<uint32_t>& ids)
{
    Json::Array list;
    for (const uint32_t id : ids) {
        list.emplace_back(id);
    }
    return Json(std::move(list));
}

// JSON object keys are strings, so the grid index is converted: soldier 12 in cell 0 and soldier
// 40 in cell 3 become {"0": 12, "3": 40}.
Json GridSoldiersParameter(const PlayerLoadout& loadout)
{
    Json::Members soldiers;
    for (const auto& [gridIndex, soldierId] : loadout.selectedSoldierByGridIndex) {
        soldiers.Set(std::to_string(gridIndex), Json(soldierId));
    }
    return Json(std::move(soldiers));
}

// For an enlistment battle, the context's missionId holds the assignment id, and the mission
// itself is chosen by its index in that assignment's list.
Ref<GuildPvpAssignmentMissionConfig> FindAssignmentMission(const GuildsConfigModel& guilds,
                                                           const BattleContext& context)
{
    const auto* enlistment = Cast<EnlistmentBattleContext>(&context);
    const auto* missions = guilds.assignmentMissionsByAssignmentId.Find(context.missionId);
    // The index is checked before it is used, so a list of 4 missions accepts 0 to 3. Another kind
    // of context, an unknown assignment or an index outside the list gives null.
    if (!enlistment || !missions || enlistment->assignmentMissionIndex < 0 ||
        enlistment->assignmentMissionIndex >= static_cast<int>(missions->size())) {
        return nullptr;
    }
    return (*missions)[enlistment->assignmentMissionIndex];
}

// Battle initialisation

void BattleInitializationController::Execute()
{
    BattleModel& battle = *GetModel<BattleModel>();
    GetModel<GameLoggerModel>()->data.Clear();
    // A flag left over from an abandoned battle would make AbstractMissionPlayController::Execute
    // report this one as lost with every picked soldier dead.
    battle.giveUp = false;
    battle.timeSpent = 0;
    battle.agentIdToSpawnIndex.Clear();
    GameAccessor::GetModel<TutorialModel>()->soldierIdToManualAbilityTutorialView.Clear();
    GetModel<TacticalDeployModel>()->blueGridIndexToDeployPointView.Clear();
    // The play controllers count deaths and kills from these lists, so recaps of the previous
    // battle would be added to the new result.
    battle.alliesCharacterRecaps.clear();
    battle.enemiesCharacterRecaps.clear();
    battle.mvpCharacterRecap = nullptr;

    GatherPickedSoldiers(battle);
    // Without a context the soldiers are still gathered, using the deployment's current game mode,
    // but nothing is paid.
    if (const Ref<BattleContext> context = GameAccessor::GetModel<TeamDeploymentModel>()->CurrentBattleContext()) {
        PayEntryCost(*context);
    }
}

// Fills two parallel lists, in which the same index gives a soldier's progression and its stats,
// so both must be pushed together. The player's own picks come first, followed by the soldiers
// that the battle's configuration imposes.
void BattleInitializationController::GatherPickedSoldiers(BattleModel& battle)
{
    battle.pickedSoldierProgressions.clear();
    battle.pickedSoldierStats.clear();
    const TeamDeploymentModel& deployment = *GameAccessor::GetModel<TeamDeploymentModel>();
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    PlayerProgressionModel& player = *GetModel<PlayerProgressionModel>();
    const Ref<BattleContext> context = deployment.CurrentBattleContext();
    const GameMode mode = context ? context->mode : deployment.CurrentGameMode();
    const uint32_t reference = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), campaigns);

    // Remembers the player's own picks so that a preselected soldier who is already among them
    // isn't added a second time.
    std::vector<uint32_t> pickedIds;
    for (const uint32_t soldierId : player.GetSoldierIDs(mode, reference)) {
        battle.pickedSoldierProgressions.push_back(player.soldierIdToSoldierProgression.At(soldierId));
        battle.pickedSoldierStats.push_back(player.soldierIdToCalculatedStat.At(soldierId));
        pickedIds.push_back(soldierId);
    }

    SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    BattlesConfigModel& battles = *GameAccessor::GetModel<BattlesConfigModel>();
    const ItemsConfigModel& items = *GameAccessor::GetModel<ItemsConfigModel>();
    const Ref<BattleConfig> config = BattleHelper::GetBattleConfig(
        deployment, campaigns, *GetModel<EventModel>(), *GameAccessor::GetModel<GuildsConfigModel>(), battles);
    // Without a battle configuration there are no preselected soldiers, and the player's picks
    // stand alone.
    if (!config) {
        return;
    }
    for (int index = 0; index < static_cast<int>(config->preselectedSoldierIds.size()); ++index) {
        const uint32_t soldierId = config->preselectedSoldierIds[index];
        const Ref<SoldierConfig> soldierConfig = soldiers.soldiersById.GetOr(soldierId, nullptr);
        // Soldiers and loadouts are matched by index. With 3 soldiers and 2 loadouts, the third
        // soldier has no loadout and is skipped.
        if (!soldierConfig || index >= static_cast<int>(config->preselectedLoadoutIds.size())) {
            continue;
        }
        const Ref<SoldierLoadoutConfig> loadout = SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
            config->preselectedLoadoutIds[index], soldierId, soldiers, battles, items);
        if (!loadout || Contains(pickedIds, loadout->soldierProgression->soldierId)) {
            continue;
        }
        const Ref<SoldierProgression>& progression = loadout->soldierProgression;
        // Starts from the configured raw stats in a local variable, which UpdateStat then adjusts
        // for this progression before it joins the list.
        Stat stat = soldierConfig->rawStat;
        progression->UpdateStat(stat, *soldierConfig, {}, true);
        progression->unlockables = loadout->unlockables;
        battle.pickedSoldierProgressions.push_back(progression);
        battle.pickedSoldierStats.push_back(stat);
    }
}

// Takes what is due when the battle starts, whatever its outcome. Costs that depend on winning are
// left to the play controllers, so moving a case from one place to the other changes when the
// player pays.
void BattleInitializationController::PayEntryCost(const BattleContext& context)
{
    PlayerProgressionModel& player = *GetModel<PlayerProgressionModel>();
    switch (context.mode) {
    case GameMode::CAMPAIGN: {
        const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
        const Ref<MissionConfig> mission = campaigns.missionsById.At(context.missionId);
        // Hard missions pay on entry. Normal ones are charged in
        // CampaignMissionPlayController::NetworkActivitySuccess, so charging them here as well
        // would take the price twice.
        if (ChapterOf(campaigns, mission->missionId).type == MissionType::HARD) {
            player.RemoveItems(mission->entryPrice.itemId, mission->entryPrice.amount);
        }
        break;
    }
    case GameMode::EVENT: {
        EventModel& events = *GetModel<EventModel>();
        const Ref<EventMissionConfig> mission = FindEventMission(events, context.missionId);
        // The context's own event id comes first, then the mission's, then 0, in which case the
        // lookup below normally finds no event and no energy is taken.
        const uint32_t eventId = context.eventId.value_or(mission ? mission->eventId : 0);
        if (const Ref<EventConfig> event = events.idToEventConfig.GetOr(eventId, nullptr)) {
            // FEE is paid at the start; FEE_IF_WIN is paid in
            // EventMissionPlayController::ConsumeEventEnergy.
            if (event->payEnergy == EventEnergyCost::FEE) {
                event->ConsumeEnergy(player, 1);
                events.eventEnergyRefreshed.Execute(event->eventId);
            }
        }
        // The attempt counts for the day whether or not any energy was taken.
        ++player.missionIdToDailyTry.GetOrAdd(context.missionId);
        break;
    }
    case GameMode::PVP:
        player.RemoveItems(ItemIdHelper::ARENA_ENERGY, GameAccessor::GetModel<PvpModel>()->energy);
        break;
    default:
        break;
    }
}

// Prepare

void AbstractMissionPrepareController::CreationComplete()
{
    Super::CreationComplete();
    _battleModel = GetTesselModel<BattleModel>(this);
    _ordersConfig = GetModel<OrdersConfigModel>();
}

void AbstractMissionPrepareController::NetworkActivitySuccess()
{
    // The base class handles the answer first, so missionPrepared reaches its listeners after that
    // work is done.
    Super::NetworkActivitySuccess();
    _battleModel->missionPrepared.Execute();
}

// Adds the soldiers by grid cell, then the orders and tactics as id lists. The tactics are
// computed with the orders' configuration, so CreationComplete must have run before.
void AbstractMissionPrepareController::AddLoadout(const PlayerLoadout& loadout)
{
    _params.Set(RouteHelper::SOLDIERS, GridSoldiersParameter(loadout));
    _params.Set(RouteHelper::ORDERS, IdListParameter(loadout.GetSelectedOrderRefsComputed()));
    _params.Set(RouteHelper::TACTICS, IdListParameter(loadout.GetSelectedTacticRefsComputed(*_ordersConfig)));
}

void MissionPrepareController::Execute()
{
    Super::Execute();
    // The parameters are emptied before they are filled, so nothing from an earlier request goes
    // out with this one.
    _params.Clear();
    const BattleContext& context = *_teamDeploymentModel->CurrentBattleContext();
    const CampaignsConfigModel& campaigns = *GetModel<CampaignsConfigModel>();
    // The argument of value_or is evaluated even when the context has a chapter id, so the mission
    // is looked up among the campaigns in either case.
    const uint32_t chapterId = context.chapterId.value_or(campaigns.chapterIdsByMissionId.At(context.missionId));
    const uint32_t campaignId = context.campaignId.value_or(campaigns.chaptersById.At(chapterId)->campaignId);
    // Keeps the objectives reached before this battle, or 0 if the mission has no entry yet,
    // before a new result can replace them.
    _battleModel->previousMissionObjective = _playerProgressionModel->missionIdToObjectives.GetOr(context.missionId, 0);
    // Campaign loadouts are looked up by the campaign's crcId and not by its campaign id.
    const uint32_t reference = campaigns.campaignsById.At(campaignId)->crcId;
    const Ref<PlayerLoadout> loadout = _playerProgressionModel->GetPlayerLoadout(context.mode, reference, 0);
    _params.Set(RouteHelper::REFERENCE, Json(context.missionId));
    AddLoadout(*loadout);
    PushActivity(RouteHelper::MISSION_PREPARE);
}

void EventMissionPrepareController::Execute()
{
    Super::Execute();
    _params.Clear();
    const BattleContext& context = *_teamDeploymentModel->CurrentBattleContext();
    const Ref<EventMissionConfig> mission = FindEventMission(*GetTesselModel<EventModel>(this), context.missionId);
    const uint32_t eventId = context.eventId.value_or(mission ? mission->eventId : 0);
    // Event loadouts belong to the event as a whole, so its missions share the one found under the
    // event id.
    const Ref<PlayerLoadout> loadout = _playerProgressionModel->GetPlayerLoadout(GameMode::EVENT, eventId, 0);
    _params.Set(RouteHelper::EVENT_ID, Json(eventId));
    _params.Set(RouteHelper::MISSION_ID, Json(context.missionId));
    AddLoadout(*loadout);
    PushActivity(RouteHelper::EVENT_PREPARE);
}

void GuildPvpAssignmentPrepareController::Execute()
{
    Super::Execute();
    _params.Clear();
    const BattleContext& context = *_teamDeploymentModel->CurrentBattleContext();
    const Ref<GuildPvpAssignmentMissionConfig> mission = FindAssignmentMission(*GetModel<GuildsConfigModel>(), context);
    const Ref<PlayerLoadout> loadout = _playerProgressionModel->GetPlayerLoadout(GameMode::GUILD_ENLIST, 0, 0);
    _params.Set(RouteHelper::ASSIGNMENT_REFERENCE, Json(context.missionId));
    // Slot 0 is sent when the assignment mission can't be found.
    _params.Set(RouteHelper::MISSION_SLOT, Json(mission ? mission->index : 0));
    AddLoadout(*loadout);
    PushActivity(RouteHelper::GUILD_PVP_ASSIGNMENT_PREPARE);
}

void GuildPvpAssignmentPrepareController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // The local attempt count goes up once the server has accepted the preparation, provided the
    // guild and the player's war information are there.
    if (_guildModel && _guildModel->playerInfo) {
        ++_guildModel->playerInfo->enlistmentAttempts;
    }
}

// Play

void AbstractMissionPlayController::CreationComplete()
{
    Super::CreationComplete();
    _battleModel = GetTesselModel<BattleModel>(this);
}

// Works out the losses and kills that AddResult sends. Derived controllers must call this first
// and read missionObjective afterwards, because giving up sets it to 0 here.
void AbstractMissionPlayController::Execute()
{
    Super::Execute();
    _countOfSoldierDead = 0;
    _killedSoldierIds.clear();
    BattleModel& battle = *_battleModel;
    if (battle.giveUp) {
        // Giving up counts every picked soldier as dead, so 5 picked soldiers give 5 deaths, and
        // no kills are reported. This return ends just the base step: the derived controller goes
        // on to send the defeat.
        _countOfSoldierDead = static_cast<int>(battle.pickedSoldierProgressions.size());
        battle.missionObjective = 0;
        return;
    }
    for (const Ref<CharacterRecap>& recap : battle.alliesCharacterRecaps) {
        _countOfSoldierDead += recap->isDead ? 1 : 0;
    }
    for (const Ref<CharacterRecap>& recap : battle.enemiesCharacterRecaps) {
        // An enemy without a configuration has no id to report. The ids aren't merged, so two dead
        // enemies of the same kind appear twice.
        if (recap->isDead && recap->soldierConfig) {
            _killedSoldierIds.push_back(recap->soldierConfig->id);
        }
    }
}

void AbstractMissionPlayController::AddResult(bool completed)
{
    _params.Set(RouteHelper::COMPLETED, Json(completed));
    _params.Set(RouteHelper::SOLDIER_DEAD, Json(_countOfSoldierDead));
    _params.Set(RouteHelper::SECOND_SPENT, Json(_battleModel->timeSpent));
    _params.Set(RouteHelper::KILLED_SOLDIER_IDS, IdListParameter(_killedSoldierIds));
}

void AbstractMissionPlayController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    _battleModel->missionSynchronised.Execute();
}

void AbstractMissionPlayController::SoftErrorCatched(int code)
{
    // The battle's scenes are unloaded by now: after the popup the player goes back to the hub.
    _event->softErrorApplicationState = &TypeOf<HUBState>();
    // Called after the return state is set, so that the base class finds it in the event while
    // handling the error.
    Super::SoftErrorCatched(code);
}

void CampaignMissionPlayController::Execute()
{
    Super::Execute();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("Cannot CampaignMissionPlayController due to null battle context");
        return;
    }
    // The id and objective are kept in the controller, so the success handler charges for the
    // result that was sent even if the models have moved on by the time the answer arrives.
    _missionId = context->missionId;
    _missionObjective = _battleModel->missionObjective;
    _params.Set(RouteHelper::REFERENCE, Json(_missionId));
    AddResult((_missionObjective & MISSION_COMPLETE) != 0);
    PushActivity(RouteHelper::MISSION_PLAY);
}

void CampaignMissionPlayController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const CampaignsConfigModel& campaigns = *GetModel<CampaignsConfigModel>();
    const Ref<MissionConfig> mission = campaigns.missionsById.GetOr(_missionId, nullptr);
    // An unknown mission or a defeat costs nothing here.
    if (!mission || (_missionObjective & MISSION_COMPLETE) == 0) {
        return;
    }
    // A normal mission costs its energy only when it is won.
    if (ChapterOf(campaigns, mission->missionId).type == MissionType::NORMAL) {
        _playerProgressionModel->RemoveItems(mission->entryPrice.itemId, mission->entryPrice.amount);
    }
}

// The event answer carries point details, which NetworkActivitySuccess reads by casting to this
// type.
Ref<NetworkCommonResponseModel> EventMissionPlayController::InitializeResponseModel() const
{
    return New<NetworkEventResponseModel>();
}

void EventMissionPlayController::Execute()
{
    Super::Execute();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("Cannot EventMissionPlayController due to null battle context");
        return;
    }
    const EventModel& events = *GetTesselModel<EventModel>(this);
    const Ref<EventMissionConfig> mission = FindEventMission(events, context->missionId);
    const uint32_t eventId = context->eventId.value_or(mission ? mission->eventId : 0);
    const Ref<EventConfig> event = events.idToEventConfig.GetOr(eventId, nullptr);
    // A FEE_IF_WIN event is charged here, before the request is sent. If the event is unknown, the
    // result goes out as not completed.
    const bool completed = ConsumeEventEnergy(event.Get());
    _params.Set(RouteHelper::EVENT_ID, Json(eventId));
    _params.Set(RouteHelper::MISSION_ID, Json(context->missionId));
    AddResult(completed);
    PushActivity(RouteHelper::EVENT_PLAY);
}

bool EventMissionPlayController::ConsumeEventEnergy(EventConfig* event)
{
    if (!event) {
        LiveLogger::LogError("Cannot consume event energy as the event is null.");
        return false;
    }
    const bool completed = (_battleModel->missionObjective & MISSION_COMPLETE) != 0;
    // Both conditions are needed: FEE was already taken when the battle started, and a defeat
    // under FEE_IF_WIN is free.
    if (event->payEnergy == EventEnergyCost::FEE_IF_WIN && completed) {
        event->ConsumeEnergy(*_playerProgressionModel, 1);
        GetTesselModel<EventModel>(this)->eventEnergyRefreshed.Execute(event->eventId);
    }
    return completed;
}

void EventMissionPlayController::NetworkActivitySuccess()
{
    PlayerSessionModel& session = *_playerSessionModel;
    // The previous battle's points are cleared first, so an answer of another type leaves none
    // instead of old ones.
    session.gatingPointWon.clear();
    session.basePointWon = 0;
    if (const auto* answer = Cast<NetworkEventResponseModel>(_response.Get())) {
        session.basePointWon = answer->pointDetails.basePoints;
        session.gatingPointWon = answer->pointDetails.gating;
    }
    // The base class fires missionSynchronised, so the points must be in the session before this
    // call for its listeners to see them.
    Super::NetworkActivitySuccess();
}

void GuildPvpAssignmentPlayController::Execute()
{
    Super::Execute();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("Cannot GuildPvpAssignmentPlayController due to null battle context");
        return;
    }
    const Ref<GuildPvpAssignmentMissionConfig> mission =
        FindAssignmentMission(*GetModel<GuildsConfigModel>(), *context);
    _params.Set(RouteHelper::ASSIGNMENT_REFERENCE, Json(context->missionId));
    _params.Set(RouteHelper::MISSION_SLOT, Json(mission ? mission->index : 0));
    AddResult((_battleModel->missionObjective & MISSION_COMPLETE) != 0);
    PushActivity(RouteHelper::GUILD_PVP_ASSIGNMENT_PLAY);
}

// Handles the whole answer itself without calling the base handler, which is why it fires
// missionSynchronised at the end, once the rewards are in place.
void GuildPvpAssignmentPlayController::NetworkActivitySuccess()
{
    // The answer brings only the soldiers' guild tokens, which count towards the war and not into the stock.
    const ItemsConfigModel& items = *GetModel<ItemsConfigModel>();
    _rewardModel->battleRewards.Clear();
    const auto& answer = Response<NetworkLootResponseModel>();
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    for (const auto& [itemId, amount] : answer.loots) {
        // The table goes from soldier to token, so it is searched backwards. With soldier 7 using
        // token 70 and soldier 8 using token 80, a loot of 3 of token 80 adds 3 shards to soldier
        // 8.
        for (const auto& [soldierId, tokenId] : items.guildTokenIdsBySoldierId) {
            if (tokenId == itemId && war) {
                war->shardCountBySoldierId.GetOrAdd(soldierId) += amount;
            }
        }
        // The reward is recorded and announced even when there is no war to credit.
        _rewardModel->battleRewards.Set(itemId, amount);
        _guildModel->guildTokenReceived.Execute(itemId, amount);
    }
    _battleModel->missionSynchronised.Execute();
}

void GuildPvpAssignmentPlayController::SoftErrorCatched(int code)
{
    // The base class sets the return to the hub for every code; losing the guild needs its own
    // handling on top of that.
    Super::SoftErrorCatched(code);
    if (code == GUILD_LOST_CODE) {
        ManageGuildLost();
    }
}

// Simulation

void SimulateController::Execute()
{
    Super::Execute();
    const SimulateContext& context = *ServedEvent<SimulateNetworkEvent>().context;
    _params.Set(RouteHelper::REFERENCE, Json(context.missionId));
    _params.Set(RouteHelper::NUMBER, Json(context.simulatedMissionCount));
    PushActivity(RouteHelper::MISSION_SIMULATE);
}

void SimulateController::NetworkActivitySuccess()
{
    // Holding a reference keeps the context usable after the base handler, for the notification at
    // the end.
    const Ref<SimulateContext> context = ServedEvent<SimulateNetworkEvent>().context;
    const MissionConfig& mission = *GetModel<CampaignsConfigModel>()->missionsById.At(context->missionId);
    const int runs = context->simulatedMissionCount;
    PlayerProgressionModel& player = *_playerProgressionModel;
    // Prices are per run: 3 runs with a simulation price of 2 and an entry price of 6 remove 6 and
    // 18. The stock is updated before the base handler and the end notification, so their
    // listeners see the new amounts.
    player.RemoveItems(mission.simulationPrice.itemId, runs * mission.simulationPrice.amount);
    player.RemoveItems(mission.entryPrice.itemId, runs * mission.entryPrice.amount);
    player.missionIdToDailyCompletion.GetOrAdd(mission.missionId) += runs;
    Super::NetworkActivitySuccess();
    _teamDeploymentModel->NotifySimulationEnded(context);
}

void SimulateEventController::Execute()
{
    Super::Execute();
    const SimulateContext& context = *ServedEvent<SimulateNetworkEvent>().context;
    const Ref<EventMissionConfig> mission = FindEventMission(*GetTesselModel<EventModel>(this), context.missionId);
    // Uses the same fallback as a played event mission: the context's event, then the mission's,
    // then 0.
    _params.Set(RouteHelper::EVENT_ID, Json(context.eventId.value_or(mission ? mission->eventId : 0)));
    _params.Set(RouteHelper::MISSION_ID, Json(context.missionId));
    _params.Set(RouteHelper::NUMBER, Json(context.simulatedMissionCount));
    PushActivity(RouteHelper::EVENT_SIMULATE);
}

void SimulateEventController::NetworkActivitySuccess()
{
    const Ref<SimulateContext> context = ServedEvent<SimulateNetworkEvent>().context;
    EventModel& events = *GetTesselModel<EventModel>(this);
    const EventMissionConfig& mission = *events.idToMissionConfig.At(context->missionId);
    const int runs = context->simulatedMissionCount;
    PlayerProgressionModel& player = *_playerProgressionModel;
    EventConfig& event = *events.idToEventConfig.At(context->eventId.value_or(mission.eventId));
    event.ConsumeEnergy(player, runs);
    events.eventEnergyRefreshed.Execute(event.eventId);
    // The item is fixed to the auto-win token, and the mission's simulation price supplies just
    // the amount per run.
    player.RemoveItems(ItemIdHelper::AUTOWIN_TOKEN, runs * mission.simulationPrice.amount);
    // A played event battle counts its try in PayEntryCost. A simulation doesn't go through it, so
    // the tries are added here along with the completions.
    player.missionIdToDailyTry.GetOrAdd(mission.missionId) += runs;
    player.missionIdToDailyCompletion.GetOrAdd(mission.missionId) += runs;
    Super::NetworkActivitySuccess();
    _teamDeploymentModel->NotifySimulationEnded(context);
}

} // namespace Halberd
