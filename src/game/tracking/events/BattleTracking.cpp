/*
 * Holds the calculations that battle events share, as functions without state: they take the
 * models they need and return a value or add attributes to the caller's JSON. Orders take two
 * steps, SelectedOrders for the ids and AddPlayerOrders for their tactics, and both find the
 * loadout through LoadoutReference so that they agree. The match ids mix in a clock, so a caller
 * that needs the same id again has to keep the first result.
 */
#include "game/tracking/events/BattleTracking.h"

#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "engine/loop/Time.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {
namespace {

uint32_t LoadoutReference(const BattleContext& context, const CampaignsConfigModel& campaigns)
{
    return MissionsHelper::GetSelectedPlayerLoadoutReferenceId(&context, campaigns);
}

void AddGridPositions(Json& attributes, const TacticalDeployModel::GridPositions& positions, std::string_view stage)
{
    // The counter follows the order of iteration, while the slot goes into the value. A first
    // entry of slot 4 and soldier 12 in stage "init" writes battle_tactic_init_1_sol_grid as
    // grid_4_sol_12.
    int counter = 1;
    for (const auto& [slot, soldierId] : positions) {
        attributes.Set(fmt::format("battle_tactic_{}_{}_sol_grid", stage, counter),
                       fmt::format("grid_{}_sol_{}", slot, soldierId));
        ++counter;
    }
}

} // namespace

std::vector<uint32_t> BattleTracking::SelectedOrders(PlayerProgressionModel& progression, const BattleContext& context,
                                                     const CampaignsConfigModel& campaigns)
{
    return progression.GetSelectedOrderIds(context.mode, LoadoutReference(context, campaigns));
}

void BattleTracking::AddPlayerOrders(Json& attributes, PlayerProgressionModel& progression,
                                     const BattleContext& context, const CampaignsConfigModel& campaigns,
                                     const std::vector<uint32_t>& orderIds)
{
    const auto& tacticsByOrder = progression.GetTactics(context.mode, LoadoutReference(context, campaigns));
    for (size_t index = 0; index < orderIds.size(); ++index) {
        const size_t n = index + 1;
        attributes.Set(fmt::format("battle_player_order_{}_base", n), std::to_string(orderIds[index]));
        // An empty slot has no tactics, and adds no ranks.
        const PlayerLoadout::Tactics* tactics = tacticsByOrder.Find(orderIds[index]);
        for (size_t rank = 0; tactics && rank < tactics->size(); ++rank) {
            // Rank and tactic both shift to count from 1: tactic 0 at the first rank of the second
            // order writes battle_player_order_2_rank1 as 1.
            attributes.Set(fmt::format("battle_player_order_{}_rank{}", n, rank + 1), (*tactics)[rank] + 1);
        }
    }
}

void BattleTracking::AddGridPlacement(Json& attributes, const TacticalDeployModel& deployment)
{
    AddGridPositions(attributes, deployment.initialSoldiersGridPositions, "init");
    AddGridPositions(attributes, deployment.selectedSoldiersGridPositions, "final");
}

uint32_t BattleTracking::PveMatchId(const BattleContext* context, const BattleModel& battle,
                                    const CampaignsConfigModel& campaigns, const EventModel& events,
                                    const GuildsConfigModel& guilds)
{
    const int battleId = context ? BattleHelper::GetBattleIdFromMode(context, campaigns, events, guilds) : -1;
    // Any negative battle id becomes NO_BATTLE. The sum is unsigned so that it can wrap without
    // undefined behaviour. Battle 7 with soldiers 101 and 205 at 12.5 seconds of game time gives 7
    // + 101 + 205 + 1250 = 1563.
    auto matchId = static_cast<uint32_t>(battleId < 0 ? NO_BATTLE : battleId);
    for (const Ref<SoldierProgression>& soldier : battle.pickedSoldierProgressions) {
        matchId += soldier->soldierId;
    }
    return matchId + GameTimeHundredths();
}

uint32_t BattleTracking::GameTimeHundredths()
{
    // Going through 64 bits makes a large time wrap to its low 32 bits; converting a floating
    // value straight to a type it does not fit is undefined. The fraction is dropped, so 12.345
    // seconds gives 1234.
    return static_cast<uint32_t>(static_cast<uint64_t>(Global<FrameTime>().gameTime * 100));
}

int BattleTracking::OrderCount(const OrdersModel& orders, std::string_view team, uint32_t orderId, int Order::* count)
{
    const Ref<Order> order = orders.FindOrder(team, orderId);
    // The member pointer picks which counter to read. NO_BATTLE keeps a missing order distinct
    // from an order counted 0 times.
    return order ? (*order).*count : NO_BATTLE;
}

std::string BattleTracking::SoldierReference(const SoldiersConfigModel& soldiers, uint32_t soldierId)
{
    const Ref<SoldierConfig>* soldier = soldiers.soldiersById.Find(soldierId);
    return soldier ? (*soldier)->referenceId : std::string();
}

std::string BattleTracking::Outcome(const BattleModel& battle)
{
    // Victory is tested first, so a won battle is a "win" even if giveUp is set.
    if (battle.BattleWon()) {
        return "win";
    }
    return battle.giveUp ? "quit" : "lose";
}

int BattleTracking::ResultWave(const BattleModel& battle)
{
    // With 3 waves, an index of -1 gives 0 and one of 5 gives 3. The inner max keeps a negative
    // waveCount from putting the upper bound below the lower one, which std::clamp does not allow.
    return std::clamp(battle.WaveIndex(), 0, std::max(battle.waveCount, 0));
}

Ref<PvpMatch> BattleTracking::OpponentMatch(const BattleContext& context, const PvpModel& pvp, const GuildModel& guild)
{
    // Every mode other than PVP reads the guild's matches, so the caller must already know that
    // this is a battle against another player.
    if (context.mode == GameMode::PVP) {
        const int index = pvp.OpponentMatchIndex();
        return index >= 0 && index < static_cast<int>(pvp.opponentMatchs.size()) ? pvp.opponentMatchs[index] : nullptr;
    }
    const int index = guild.pvpMatchIndex;
    return index >= 0 && index < static_cast<int>(guild.pvpMatchs.size()) ? guild.pvpMatchs[index] : nullptr;
}

uint32_t BattleTracking::PvpMatchId(const PvpMatch& match)
{
    const auto ticks = static_cast<uint64_t>(Engine::Time::LocalNow().Ticks());
    // XOR folds both halves of the tick count into 32 bits. Ticks of 0x200000005 give 5 ^ 2 = 7,
    // and a hashtag of 100 then makes the id 107.
    const auto timeHash = static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32);
    return static_cast<uint32_t>(match.hashtag) + timeHash;
}

} // namespace Halberd
