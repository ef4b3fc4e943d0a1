/*
 * Binds the price of the next refill and the ids of completed objectives to the answer's keys.
 */
#include "game/data/events/NetworkEventEnergyResponseModel.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkEventEnergyResponseModel::Describe(TypeBuilder<NetworkEventEnergyResponseModel>& type)
{
    type.Mark(SyncProperty());
    type.Field("energyPrice", &Self::energyPrice);
    type.Field("completedObjectiveIds", &Self::completedObjectiveIds);
}

} // namespace Halberd
