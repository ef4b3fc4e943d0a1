/*
 * Registers the members that a loot answer fills, and empties the loot and the level-up on Clear.
 */
#include "game/data/loot/NetworkLootResponseModel.h"

namespace Halberd {

void NetworkLootResponseModel::Describe(TypeBuilder<NetworkLootResponseModel>& type)
{
    type.Field("loots", &NetworkLootResponseModel::loots);
    type.Field("bonusItems", &NetworkLootResponseModel::bonusItems);
    type.Field("sequence", &NetworkLootResponseModel::sequence);
    type.Field("levelup", &NetworkLootResponseModel::levelup);
}

void NetworkLootResponseModel::Clear()
{
    // The base empties the refill dates, so they need no line here.
    Super::Clear();
    loots.Clear();
    levelup.Clear();
}

} // namespace Halberd
