/*
 * Asks the server for the count of the item named in the served event and corrects the local stock
 * by the difference.
 */
#include "game/meta/inventory/GetInventoryInfoController.h"

#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/flow/events/HubEvents.h"

namespace Halberd {

void GetInventoryInfoController::Execute()
{
    Super::Execute();
    const auto inventory = New<NetworkInventoryResponseModel>();
    inventory->itemId = ServedEvent<ItemEvent>().itemId;
    PullModel(inventory, nullptr, /*useIdentifier=*/true);
}

void GetInventoryInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& inventory = Response<NetworkInventoryResponseModel>();
    PlayerProgressionModel& player = *_playerProgressionModel;
    // With 7 from the server and 10 held, the delta is -3 and 3 are removed. Equal counts change
    // nothing, so no signal is raised.
    const int delta = inventory.value - player.GetItemQuantity(inventory.itemId);
    if (delta > 0) {
        player.AddItems(inventory.itemId, delta);
    } else if (delta < 0) {
        player.RemoveItems(inventory.itemId, -delta);
    }
}

} // namespace Halberd
