/*
 * Answers the activity by adding 9999 of the gold item straight to the player's progression model,
 * without reading the request.
 */
#include "game/net/mocks/DebugPushActivityMock.h"

#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd {

void DebugPushActivityMock::HandleActivity(TesselPushActivityRequest&)
{
    constexpr int GOLD_GIFT = 9999;
    GetTesselModel<PlayerProgressionModel>(this)->AddItems(ItemIdHelper::GOLD, GOLD_GIFT);
}

} // namespace Halberd
