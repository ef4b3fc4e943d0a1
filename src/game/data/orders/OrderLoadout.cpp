#include "game/data/orders/OrderLoadout.h"

#include "game/net/SyncMarks.h"

namespace Halberd {

void TacticLoadout::Describe(TypeBuilder<TacticLoadout>& type)
{
    type.Field("tactics", &TacticLoadout::tactics).Mark(SyncProperty());
}

void OrderLoadout::Describe(TypeBuilder<OrderLoadout>& type)
{
    type.Mark(SyncProperty());
    type.Field("gameMode", &OrderLoadout::gameMode);
    type.Field("orders", &OrderLoadout::orders);
    type.Field("orderToTactics", &OrderLoadout::orderToTactics);
    type.Field("lastMissionId", &OrderLoadout::lastMissionId);
}

} // namespace Halberd
