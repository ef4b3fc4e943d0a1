/*
 * Binds the solo and guild seasons to the "findItemPvp" model. An entry carries no season number,
 * so its index in the list alone tells the current season from the next.
 */
#include "game/data/find-item/FindItemPvpModel.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void FindItemPvpConfig::Describe(TypeBuilder<FindItemPvpConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("lootTables", &FindItemPvpConfig::lootTables);
    type.Field("endDate", &FindItemPvpConfig::endDate);
}

void FindItemPvpModel::Describe(TypeBuilder<FindItemPvpModel>& type)
{
    type.Mark(SyncModel{"findItemPvp"});
    type.Mark(SyncProperty());
    type.Field("soloPvp", &FindItemPvpModel::soloPvp);
    type.Field("guildPvp", &FindItemPvpModel::guildPvp);
}

} // namespace Halberd
