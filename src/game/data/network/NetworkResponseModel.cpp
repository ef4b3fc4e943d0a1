/*
 * Puts the SyncProperty mark on the base of the answer models.
 */
#include "game/data/network/NetworkResponseModel.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkResponseModel::Describe(TypeBuilder<NetworkResponseModel>& type)
{
    type.Mark(SyncProperty());
}

} // namespace Halberd
