#pragma once

#include "base/json/Json.h"
#include "game/data/deployment/TacticalDeployModel.h"

#include <string_view>
#include <vector>

namespace Halberd {

class BattleContext;
class BattleModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class GuildModel;
class Order;
class OrdersModel;
class PvpMatch;
class PvpModel;
class PlayerProgressionModel;
class SoldiersConfigModel;

/// What the battle start and end events share: the models they read, the match id and the members that several of
/// them write alike.
struct BattleTracking
{
    /// The battle number of a battle without a mission, which is the match id's start.
    static constexpr int NO_BATTLE = std::numeric_limits<int>::min();

    /// The loadout's selected orders: the first and the second of the player's team.
    static std::vector<uint32_t> SelectedOrders(PlayerProgressionModel& progression, const BattleContext& context,
                                                const CampaignsConfigModel& campaigns);

    /// "battle_player_order_{n}_base" and each rank's "battle_player_order_{n}_rank{j}", the chosen tactic + 1.
    static void AddPlayerOrders(Json& attributes, PlayerProgressionModel& progression, const BattleContext& context,
                                const CampaignsConfigModel& campaigns, const std::vector<uint32_t>& orderIds);

    /// The soldiers' first and last places on the grid, when the deployment has them.
    static void AddGridPlacement(Json& attributes, const TacticalDeployModel& deployment);

    /// The battle of the context's mission, its picked soldiers and the game time, summed as they wrap; a battle
    /// without a mission, or without a context, starts from NO_BATTLE.
    static uint32_t PveMatchId(const BattleContext* context, const BattleModel& battle,
                               const CampaignsConfigModel& campaigns, const EventModel& events,
                               const GuildsConfigModel& guilds);

    /// The game time in hundredths of a second, which makes two battles of one squad differ.
    static uint32_t GameTimeHundredths();

    /// One count of the team's order, such as how often it started (`&Order::initCount`); NO_BATTLE for an order the
    /// team has not.
    static int OrderCount(const OrdersModel& orders, std::string_view team, uint32_t orderId, int Order::* count);

    /// The soldier's reference, empty for a soldier the configuration does not know.
    static std::string SoldierReference(const SoldiersConfigModel& soldiers, uint32_t soldierId);

    /// "win", "quit" or "lose".
    static std::string Outcome(const BattleModel& battle);

    /// The index of the wave reached, within the battle's waves.
    static int ResultWave(const BattleModel& battle);

    /// The opponent of a solo or a guild battle against another player; null when the model has no such match.
    static Ref<PvpMatch> OpponentMatch(const BattleContext& context, const PvpModel& pvp, const GuildModel& guild);

    /// The opponent's tag mixed with the local time, so that two battles against one player differ.
    static uint32_t PvpMatchId(const PvpMatch& match);
};

} // namespace Halberd
