/*
 * Exchanges solo PvP and guild war fights with the server and copies the answers into the models.
 * Execute fills the parameters and pushes a route, and NetworkActivitySuccess later reads the
 * answer through the type that InitializeResponseModel created. Entering comes before playing: it
 * stores the opponents, chooses the battle, resets the opponent index and gives RED its orders.
 * The play controllers then report the outcome held by BattleModel together with that index.
 * PvpModel keeps the solo state between the two steps, and GuildModel keeps that of the war.
 */
#include "game/battle/controllers/PvpControllers.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpResponseModels.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/NetworkMatchmakingResponseModel.h"
#include "game/data/pvp/NetworkPvpResponseModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/ShowYesPopupCommand.h"
#include "game/flow/events/PvpEvents.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/meta/pvp/OwnPvpLeaderboardRecord.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {

namespace {

constexpr char FIND_OPPONENT_MEASURE[] = "FIND_OPONEN";
// Grid indexes run from 0 to 8.
constexpr int GRID_SLOT_COUNT = 9;
// Soft error code on which both guild war controllers call ManageGuildLost.
constexpr int GUILD_LOST_CODE = 103;

// Bits of BattleModel's missionObjective. They are combined with |, so each needs its own power of
// two: 5 means MISSION_COMPLETE and FINISHED_IN_TIME.
constexpr int MISSION_COMPLETE = 1;
constexpr int SOLDIERS_ALIVE = 2;
constexpr int FINISHED_IN_TIME = 4;

/// Slot g holds the soldier of grid slot g, or 0.
Json NineSlots(const PlayerLoadout& loadout)
{
    // Starts with nine zeros so that empty slots are sent too. Soldier 12 in slot 0 and soldier 7
    // in slot 4 give 12, 0, 0, 0, 7, 0, 0, 0, 0. An index outside 0 to 8 makes at() throw.
    Json::Array slots(GRID_SLOT_COUNT, Json(0u));
    for (const auto& [gridIndex, soldierId] : loadout.selectedSoldierByGridIndex) {
        slots.at(gridIndex) = Json(soldierId);
    }
    return Json(std::move(slots));
}

/// The first battle whose template is that of the season.
Ref<BattleConfig> BattleOfTemplate(const BattlesConfigModel& battles, std::string_view templateName)
{
    // Compares scene names, not ids, and yields null when no battle uses that scene.
    for (const auto& [id, battle] : battles.battlesById) {
        if (battle->templateSceneName == templateName) {
            return battle;
        }
    }
    return nullptr;
}

/// Rebuilds each match's orders as the battle takes them, and grants its soldiers what their progress unlocks.
void PrepareMatches(const std::vector<Ref<PvpMatch>>& matches, const OrdersConfigModel& orders,
                    const UnlockablesConfigModel& unlockables)
{
    // Both enter controllers run this before SetEnemyOrders, which reads the orders of a match.
    // The whole list is prepared, not just the first opponent.
    for (const Ref<PvpMatch>& match : matches) {
        match->ConvertServerIntoClientOrderLoadout(orders);
        for (const auto& [soldierId, progression] : match->soldiers) {
            progression->unlockables = unlockables.GetSoldierUnlockables(*progression);
        }
    }
}

void SetEnemyOrders(OrdersModel& orders, const OrdersConfigModel& configs, const PvpMatch& match)
{
    orders.SetOrdersSelection(configs, TeamHelper::RED, match.selectedOrderIds, match.TacticsByOrderId());
}

void OpenNoOpponentDialog()
{
    ShowYesPopupCommand command;
    command.title = "PVP Error";
    command.description = "For some reason no opponents could be found that matches your level, we are very sorry, "
                          "try out later on.";
    command.confirmButtonTitle = "Close";
    GameAccessor::Execute(command);
}

} // namespace

// Solo

Ref<NetworkCommonResponseModel> EnterPvpMatchmakingController::InitializeResponseModel() const
{
    // Must be the same type that NetworkActivitySuccess asks Response for.
    return New<NetworkMatchmakingResponseModel>();
}

void EnterPvpMatchmakingController::Execute()
{
    Super::Execute();
    // The tracking service may be absent. The measurement spans the request and the preparation of
    // the opponents, and is sent at the end of NetworkActivitySuccess.
    if (const Handle<KPITrackingService> tracking = GetTesselService<KPITrackingService>()) {
        tracking->StartMeasuring(FIND_OPPONENT_MEASURE);
    }
    // Clears parameters left by an earlier request before the soldiers are set.
    _params.Clear();
    _params.Set(RouteHelper::SOLDIERS,
                GridSoldiersParameter(*_playerProgressionModel->GetPlayerLoadout(GameMode::PVP, 0)));
    PushActivity(RouteHelper::PVP_ENTER);
}

void EnterPvpMatchmakingController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    PvpModel& pvp = *GetModel<PvpModel>();
    pvp.opponentMatchs = Response<NetworkMatchmakingResponseModel>().matchs;
    // An empty list ends the entry here: the default UI block is lifted before the dialog opens,
    // and the battle, opponent index and skip count keep their values.
    if (pvp.opponentMatchs.empty()) {
        _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
        OpenNoOpponentDialog();
        return;
    }
    BattleModel& battle = *GetTesselModel<BattleModel>(this);
    battle.SetCurrentConfig(BattleOfTemplate(*GetModel<BattlesConfigModel>(), pvp.templateId));
    battle.waveCount = 1;
    // Index 0 belongs to the front match whose orders are set below. PvpPlayController sends this
    // index back to name the opponent.
    pvp.SetOpponentMatchIndex(0);
    pvp.numberOfSkips = 0;

    const OrdersConfigModel& orders = *GetModel<OrdersConfigModel>();
    PrepareMatches(pvp.opponentMatchs, orders, *GetModel<UnlockablesConfigModel>());
    const PvpMatch& first = *pvp.opponentMatchs.front();
    LiveLogger::Log(fmt::format("enter pvp vs. {} ({} orders found)", first.username, first.selectedOrderIds.size()));
    SetEnemyOrders(*GetTesselModel<OrdersModel>(this), orders, first);
    // Raised after the battle, index and enemy orders are in place, so listeners find a complete
    // opponent.
    pvp.pvpEnteredSignal.Execute();
    if (const Handle<KPITrackingService> tracking = GetTesselService<KPITrackingService>()) {
        tracking->TryStopAndSend(FIND_OPPONENT_MEASURE);
    }
}

Ref<NetworkCommonResponseModel> PvpPlayController::InitializeResponseModel() const
{
    return New<NetworkPvpResponseModel>();
}

void PvpPlayController::Execute()
{
    Super::Execute();
    const PlayerLoadout& loadout = *_playerProgressionModel->GetPlayerLoadout(GameMode::PVP, 0);
    // The completed flag is the lowest objective bit, read before the answer handler rewrites
    // missionObjective.
    AddResult((_battleModel->missionObjective & MISSION_COMPLETE) != 0);
    _params.Set(RouteHelper::SOLDIERS, NineSlots(loadout));
    _params.Set(RouteHelper::ORDERS, IdListParameter(loadout.GetSelectedOrderRefsComputed()));
    _params.Set(RouteHelper::TACTICS,
                IdListParameter(loadout.GetSelectedTacticRefsComputed(*GetModel<OrdersConfigModel>())));
    // The opponent is named by its position in the list, so the order of opponentMatchs has to
    // stay as the server sent it until the fight is reported.
    _params.Set(RouteHelper::OPPONENT, Json(GetModel<PvpModel>()->OpponentMatchIndex()));
    PushActivity(RouteHelper::PVP_PLAY);
}

void PvpPlayController::NetworkActivitySuccess()
{
    auto& answer = Response<NetworkPvpResponseModel>();
    // Bonus loot is merged into the ordinary loot before the base handler at the end sees the
    // answer. An item with 2 in loots and 3 in bonusLoots becomes 5, and one found only in the
    // bonus gets an entry of its own.
    for (const auto& [itemId, amount] : answer.bonusLoots) {
        answer.loots.GetOrAdd(itemId) += amount;
    }
    PvpModel& pvp = *GetModel<PvpModel>();
    // Positive ranking points are the sign of a win here. Zero or less leaves both win counters
    // and the store's dirty flag alone.
    if (answer.rankingPoints > 0) {
        ++pvp.lifetimeWins;
        ++pvp.cycleWins;
        _storeModel->isDirty = true;
    }
    pvp.dailyChallenge.currentQuantity = answer.bonusQuantity;
    pvp.pointsWon = answer.rankingPoints;
    pvp.firstWinPointsWon = answer.firstWinPoints;
    pvp.winStreakPointsWon = answer.winStreakPoints;
    // The total grows by the three parts together, while the lines above keep them apart. Ranking,
    // first win and streak points of 20, 5 and 3 add 28.
    pvp.rankingPoints += answer.rankingPoints + answer.firstWinPoints + answer.winStreakPoints;
    pvp.SetLeaderboardPlace(answer.leaderboardPlace);
    // Runs once the new points and leaderboard place are both stored.
    pvp.UpdateRanks();

    // The three objective bits carry the fight's results here.
    int objective = _battleModel->BattleWon() ? MISSION_COMPLETE : 0;
    objective |= answer.winStreak ? SOLDIERS_ALIVE : 0;
    // Set only when the first daily win is new, so it must be computed before pvp.firstDailyWin is
    // overwritten below. A won fight with a streak gives 1 + 2 = 3 if that win was already known,
    // and 7 if it is new.
    objective |= answer.firstDailyWin && !pvp.firstDailyWin ? FINISHED_IN_TIME : 0;
    _battleModel->missionObjective = objective;

    pvp.firstDailyWin = answer.firstDailyWin;
    pvp.winStreak = answer.winStreak;
    pvp.currentWinsInARow = answer.currentWinsInARow;
    pvp.SetLb(answer.lb);
    pvp.pvpMatchesPlayed = answer.pvpMatchesPlayed;
    // Follows the updates of PvpModel, since the player's own record is built from it.
    TryUpdateSoloPvpLeaderboardModel();
    // The base handler comes last, unlike in the other controllers here, because it has to work
    // with the merged loot.
    Super::NetworkActivitySuccess();
}

void PvpPlayController::TryUpdateSoloPvpLeaderboardModel()
{
    // The leaderboard model may not exist, in which case there is no own record to update.
    if (const Handle<SoloPvpLeaderboardModel> leaderboards = GetTesselModel<SoloPvpLeaderboardModel>(this)) {
        UpdateOwnPvpLeaderboardRecord(*leaderboards, *GetModel<PvpModel>(), *_playerProgressionModel, *_playerModel,
                                      _guildModel.Get());
    }
}

void ClaimPvpMilestoneRewardsController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::MILESTONE_REWARD, Json(ServedEvent<ClaimPvpMilestoneRewardEvent>().milestoneId));
    PushActivity(RouteHelper::PVP_MILESTONE_COLLECT);
}

void ClaimPvpMilestoneRewardsController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    PvpModel& pvp = *GetModel<PvpModel>();
    // The id comes from the event that was served, not from the answer. It is stored before the
    // signal so that listeners already see the milestone as collected.
    pvp.milestonesCollected.push_back(ServedEvent<ClaimPvpMilestoneRewardEvent>().milestoneId);
    pvp.milestoneCollectedSignal.Execute();
}

void ResetPvPOpponentListController::Execute()
{
    if (const Handle<PvpModel> pvp = GameAccessor::GetModel<PvpModel>()) {
        // Only the list is emptied; the opponent index and skip count are reset by the next
        // successful entry.
        pvp->opponentMatchs.clear();
    }
}

// Guild war

Ref<NetworkCommonResponseModel> CheckGuildPvpMatchmaking::InitializeResponseModel() const
{
    return New<NetworkCheckGuildPvpMatchmakingResponseModel>();
}

void CheckGuildPvpMatchmaking::Execute()
{
    Super::Execute();
    _params.Clear();
    PushActivity(RouteHelper::GUILD_PVP_MATCHMAKING);
}

void CheckGuildPvpMatchmaking::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // The timeout is stored first because the signal tells listeners to read it.
    _guildModel->matchmakingTimeOut = Response<NetworkCheckGuildPvpMatchmakingResponseModel>().timeout;
    _guildModel->guildPvpInfoUpdated.Execute();
}

Ref<NetworkCommonResponseModel> GuildPvpEnterController::InitializeResponseModel() const
{
    return New<NetworkMatchmakingResponseModel>();
}

void GuildPvpEnterController::Execute()
{
    Super::Execute();
    _params.Clear();
    const PlayerLoadout& loadout = *_playerProgressionModel->GetPlayerLoadout(GameMode::GUILD_PVP, 0);
    _params.Set(RouteHelper::SOLDIERS, GridSoldiersParameter(loadout));
    PushActivity(RouteHelper::GUILD_PVP_ENTER);
}

void GuildPvpEnterController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    GuildModel& guild = *_guildModel;
    const std::vector<Ref<PvpMatch>>& matches = Response<NetworkMatchmakingResponseModel>().matchs;
    // Without an opponent there is no fight: nothing is counted, and the player is told.
    if (matches.empty()) {
        _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
        OpenNoOpponentDialog();
        return;
    }
    // Stored only after the check for an empty answer, so the previous war opponents survive one.
    // The solo entry, by contrast, replaces its list before checking.
    guild.pvpMatchs = matches;
    BattleModel& battle = *GetTesselModel<BattleModel>(this);
    const std::string templateName = guild.seasonInfo ? guild.seasonInfo->templateId : std::string();
    battle.SetCurrentConfig(BattleOfTemplate(*GetModel<BattlesConfigModel>(), templateName));
    battle.waveCount = 1;
    guild.pvpSkipCount = 0;
    guild.pvpMatchIndex = 0;
    // Books the loss in advance, so a fight that is never reported stays lost. With warLost at 4,
    // entry makes it 5; a won play answer brings it back to 4, and a defeat leaves it at 5.
    // Without playerInfo nothing is counted.
    if (guild.playerInfo) {
        ++guild.playerInfo->warLost;
        ++guild.playerInfo->warBattles;
    }
    const OrdersConfigModel& orders = *GetModel<OrdersConfigModel>();
    PrepareMatches(guild.pvpMatchs, orders, *GetModel<UnlockablesConfigModel>());
    SetEnemyOrders(*GetTesselModel<OrdersModel>(this), orders, *guild.pvpMatchs.at(guild.pvpMatchIndex));
    // The three signals come last, when the battle, the counters and the enemy's orders are set.
    battle.missionPrepared.Execute();
    guild.guildPvPEntered.Execute();
    guild.pvpMatchIndexChanged.Execute();
}

void GuildPvpEnterController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    // The base class handles every soft error first; this code additionally runs the lost guild
    // handling.
    if (code == GUILD_LOST_CODE) {
        ManageGuildLost();
    }
}

Ref<NetworkCommonResponseModel> GuildPvpPlayController::InitializeResponseModel() const
{
    return New<NetworkGuildPvpPlayResponseModel>();
}

void GuildPvpPlayController::Execute()
{
    Super::Execute();
    const GuildModel& guild = *_guildModel;
    const PlayerLoadout& loadout = *_playerProgressionModel->GetPlayerLoadout(GameMode::GUILD_PVP, 0);
    // Guards the lookup below: an index outside the list yields no damage.
    const bool hasMatch = guild.pvpMatchIndex >= 0 && guild.pvpMatchIndex < static_cast<int>(guild.pvpMatchs.size());
    // A win deals the opponent's whole team power and anything else deals 0. Beating a team of
    // power 1200 reports 1200, with no partial damage for a lost fight.
    const int damage = _battleModel->BattleWon() && hasMatch ? guild.pvpMatchs[guild.pvpMatchIndex]->teamPower : 0;
    AddResult((_battleModel->missionObjective & MISSION_COMPLETE) != 0);
    _params.Set(RouteHelper::DAMAGE, Json(static_cast<float>(damage)));
    _params.Set(RouteHelper::SOLDIERS, NineSlots(loadout));
    _params.Set(RouteHelper::ORDERS, IdListParameter(loadout.GetSelectedOrderRefsComputed()));
    _params.Set(RouteHelper::TACTICS,
                IdListParameter(loadout.GetSelectedTacticRefsComputed(*GetModel<OrdersConfigModel>())));
    _params.Set(RouteHelper::OPPONENT, Json(guild.pvpMatchIndex));
    PushActivity(RouteHelper::GUILD_PVP_PLAY);
}

void GuildPvpPlayController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    GuildModel& guild = *_guildModel;
    const auto& answer = Response<NetworkGuildPvpPlayResponseModel>();
    guild.lastEarnedPoints = answer.points;
    // Either pointer may be null, and then only lastEarnedPoints is kept. Points are added because
    // the answer holds those of this fight, while the rank is replaced: 300 points and an answer
    // of 25 give 325.
    if (guild.leaderboards && guild.leaderboards->ownGuildLeaderboard) {
        guild.leaderboards->ownGuildLeaderboard->points += answer.points;
        guild.leaderboards->ownGuildLeaderboard->rank = answer.warRank;
    }
    // Tests the same bit that Execute reported as completed, and takes back the loss that
    // GuildPvpEnterController booked.
    if ((_battleModel->missionObjective & MISSION_COMPLETE) != 0 && guild.playerInfo) {
        --guild.playerInfo->warLost;
        ++guild.playerInfo->battle;
    }
}

void GuildPvpPlayController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    // The guild can also be lost between entry and report, so the same code is handled here.
    if (code == GUILD_LOST_CODE) {
        ManageGuildLost();
    }
}

} // namespace Halberd
