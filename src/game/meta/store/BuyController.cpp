#include "game/meta/store/BuyController.h"

#include "game/meta/store/BuyManagerService.h"
#include "game/wiring/events/BuyEvent.h"

namespace Halberd {

void BuyController::Execute()
{
    GetService<BuyManagerService>()->ProcessNewPurchase(*GetEvent<BuyEvent>()->context);
}

} // namespace Halberd
