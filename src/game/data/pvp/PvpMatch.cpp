/*
 * Registers an opponent's synced fields and turns the defence loadout from the server's form into
 * the one a battle takes. The conversion reads orderLoadout, so it has to run after the sync and
 * before the selected orders or TacticsByOrderId() are used.
 */
#include "game/data/pvp/PvpMatch.h"

#include "base/containers/Lists.h"
#include "game/data/SyncMarks.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "game/helpers/text/PlayerNames.h"

namespace Halberd {

namespace {

// Translates the server's reference of an order, a CRC, into the client's order id.
uint32_t ToOrderId(uint32_t reference)
{
    return static_cast<uint32_t>(OrderIdHelper::OrderCRCToId().At(reference));
}

} // namespace

void PvpMatch::Describe(TypeBuilder<PvpMatch>& type)
{
    type.Mark(SyncProperty());
    type.Field("_id", &PvpMatch::id);
    type.Field("username", &PvpMatch::username);
    type.Field("hashtag", &PvpMatch::hashtag);
    type.Field("portrait", &PvpMatch::portrait);
    type.Field("guildname", &PvpMatch::guildname);
    type.Field("level", &PvpMatch::level);
    type.Field("pvpPoints", &PvpMatch::pvpPoints);
    type.Field("teamPower", &PvpMatch::teamPower);
    type.Field("leaderboardPlace", &PvpMatch::leaderboardPlace);
    type.Field("estimatedRankingPoints", &PvpMatch::estimatedRankingPoints);
    type.Field("soldiers", &PvpMatch::soldiers);
    type.Field("orderLoadout", &PvpMatch::orderLoadout);
}

std::string PvpMatch::UniqueName() const
{
    return PlayerNames::Plain(username, hashtag);
}

OrderedMap<uint32_t, std::vector<int>> PvpMatch::TacticsByOrderId() const
{
    OrderedMap<uint32_t, std::vector<int>> tactics;
    for (const auto& [orderId, ranks] : orderIdToTactics) {
        // Copies the fixed-size row into a vector, so the caller's map is independent of this
        // match.
        tactics.Set(orderId, std::vector<int>(ranks.begin(), ranks.end()));
    }
    return tactics;
}

void PvpMatch::ConvertServerIntoClientOrderLoadout(const OrdersConfigModel& ordersConfig)
{
    // Every configured order first gets a full row of NO_TACTIC. This drops the choices of an
    // earlier conversion and provides the rows that the last step looks up.
    orderIdToTactics.Clear();
    for (const auto& [orderId, order] : ordersConfig.ordersById) {
        orderIdToTactics.GetOrAdd(orderId).fill(NO_TACTIC);
    }

    // The shorter side sets the limit. With one order in the loadout only slot 0 is written, and
    // slot 1 keeps what it held.
    for (size_t slot = 0; slot < std::min(orders.size(), orderLoadout.orders.size()); ++slot) {
        orders[slot] = orderLoadout.orders[slot];
        selectedOrderIds[slot] = ToOrderId(orders[slot]);
    }

    orderLoadout.ForEachTacticChoice(ordersConfig, [this](uint32_t orderId, int rank, int choice) {
        // A choice of 1 at rank 2 sets element 2 of that order's row to 1; ranks without a choice
        // stay at -1.
        At(orderIdToTactics.At(orderId), rank) = choice;
    });
}

} // namespace Halberd
