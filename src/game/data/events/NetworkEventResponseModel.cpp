/*
 * Adds a battle's points to the loot answer, and empties the gating bonuses after the base class
 * has cleared.
 */
#include "game/data/events/NetworkEventResponseModel.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkEventResponseModel::Describe(TypeBuilder<NetworkEventResponseModel>& type)
{
    type.Field("pointDetails", &Self::pointDetails).Mark(SyncProperty());
}

void NetworkEventResponseModel::Clear()
{
    Super::Clear();
    pointDetails.gating.clear();
}

} // namespace Halberd
