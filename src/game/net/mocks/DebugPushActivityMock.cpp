#include "game/net/mocks/DebugPushActivityMock.h"

#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/net/bridge/TesselBridge.h"

namespace Halberd {

void DebugPushActivityMock::HandleActivity(TesselPushActivityRequest&)
{
    constexpr int GOLD_GIFT = 9999;
    GetTesselModel<PlayerProgressionModel>(this)->AddItems(ItemIdHelper::GOLD, GOLD_GIFT);
}

} // namespace Halberd
