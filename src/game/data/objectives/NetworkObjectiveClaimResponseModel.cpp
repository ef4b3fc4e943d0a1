/*
 * Adds the claimed objectives to a loot response, as a synchronised field and in `Clear`, which
 * empties the inherited part as well.
 */
#include "game/data/objectives/NetworkObjectiveClaimResponseModel.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkObjectiveClaimResponseModel::Describe(TypeBuilder<NetworkObjectiveClaimResponseModel>& type)
{
    type.Field("idToObjectiveResponse", &Self::idToObjectiveResponse).Mark(SyncProperty());
}

void NetworkObjectiveClaimResponseModel::Clear()
{
    Super::Clear();
    idToObjectiveResponse.Clear();
}

} // namespace Halberd
