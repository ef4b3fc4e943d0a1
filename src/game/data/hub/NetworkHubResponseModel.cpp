/*
 * Registers the fields of the hub's answer under the hub route, and clears the objects it holds
 * between requests.
 */
#include "game/data/hub/NetworkHubResponseModel.h"

#include "game/data/SyncMarks.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void NetworkHubResponseModel::Describe(TypeBuilder<NetworkHubResponseModel>& type)
{
    type.Mark(SyncModel{RouteHelper::HUB});
    type.Field("unreadMessageQuantity", &NetworkHubResponseModel::unreadMessageQuantity);
    type.Field("guild", &NetworkHubResponseModel::guild);
    type.Field("allObjectiveCompleted", &NetworkHubResponseModel::allObjectiveCompleted);
    type.Field("hubBanner", &NetworkHubResponseModel::hubBanner);
}

// Touches just the two references; the message count and the objectives flag keep their last
// values.
void NetworkHubResponseModel::Reset()
{
    guild = nullptr;
    hubBanner = nullptr;
}

} // namespace Halberd
