/*
 * Describes the one field of each social answer, named "result" in both: a reference to a player's
 * progression for connecting, a plain bool for disconnecting.
 */
#include "game/data/answers/SocialResponseModels.h"

#include "game/data/player/PlayerProgressionModel.h"

namespace Halberd {

void NetworkSocialConnectResponseModel::Describe(TypeBuilder<NetworkSocialConnectResponseModel>& type)
{
    type.Field("result", &NetworkSocialConnectResponseModel::result);
}

void NetworkSocialDisconnectResponseModel::Describe(TypeBuilder<NetworkSocialDisconnectResponseModel>& type)
{
    type.Field("result", &NetworkSocialDisconnectResponseModel::result);
}

} // namespace Halberd
