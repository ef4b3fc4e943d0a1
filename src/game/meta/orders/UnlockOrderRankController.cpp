/*
 * Spends order currency on one rank of an order. Execute sends the request, and the player's
 * progression changes only after the server has accepted it. Both steps read the same served event
 * for the order and the rank index.
 */
#include "game/meta/orders/UnlockOrderRankController.h"

#include "base/containers/Lists.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void UnlockOrderRankController::CreationComplete()
{
    Super::CreationComplete();
    _ordersModel = GetModel<OrdersConfigModel>();
    _campaignsModel = GetModel<CampaignsConfigModel>();
}

void UnlockOrderRankController::Execute()
{
    Super::Execute();
    const auto& event = ServedEvent<UnlockOrderRankEvent>();
    // The event names the order by its key in ordersById, while the request and the player's
    // unlocked count use its idCRC.
    _params.Set(RouteHelper::ORDER_REFERENCE, _ordersModel->ordersById.At(event.orderId)->idCRC);

    // One-based on the wire.
    _params.Set(RouteHelper::RANK, event.rankIndex + 1);
    PushActivity(RouteHelper::ORDER_UNLOCK);
}

void UnlockOrderRankController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& event = ServedEvent<UnlockOrderRankEvent>();
    const OrderConfig& order = *_ordersModel->ordersById.At(event.orderId);
    PlayerProgressionModel& player = *_playerProgressionModel;
    ++player.orderRankUnlocked.GetOrAdd(order.idCRC);
    // The index is used as it is here: for rankIndex 2 the server was sent rank 3, and the cost
    // comes from the entry at index 2.
    player.RemoveItems(ItemIdHelper::ORDER_CURRENCY, At(order.ranks, event.rankIndex).cost);

    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    const uint32_t loadoutId = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignsModel);
    // Without a battle context the mode comes from the deployment model instead.
    player.UnlockOrderRank(context ? context->mode : _teamDeploymentModel->CurrentGameMode(), loadoutId, event.orderId,
                           event.rankIndex);
}

} // namespace Halberd
