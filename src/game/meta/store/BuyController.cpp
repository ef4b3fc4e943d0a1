/*
 * Passes the context of the served BuyEvent, which must carry one, to
 * BuyManagerService::ProcessNewPurchase.
 */
#include "game/meta/store/BuyController.h"

#include "game/flow/events/BuyEvent.h"
#include "game/meta/store/BuyManagerService.h"

namespace Halberd {

void BuyController::Execute()
{
    GetService<BuyManagerService>()->ProcessNewPurchase(*GetEvent<BuyEvent>()->context);
}

} // namespace Halberd
