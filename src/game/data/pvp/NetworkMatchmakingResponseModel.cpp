/*
 * Registers the list of opponents under the key "matchs", the spelling that the answer uses.
 */
#include "game/data/pvp/NetworkMatchmakingResponseModel.h"

#include "game/data/pvp/PvpMatch.h"

namespace Halberd {

void NetworkMatchmakingResponseModel::Describe(TypeBuilder<NetworkMatchmakingResponseModel>& type)
{
    type.Field("matchs", &NetworkMatchmakingResponseModel::matchs);
}

} // namespace Halberd
