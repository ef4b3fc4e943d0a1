/*
 * Unlocks a soldier on the device, in the progression's map and in the session's list of soldiers.
 */
#include "game/net/mocks/LocalTutorialMocks.h"

#include "base/types/JsonReader.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"

namespace Halberd {

void UnlockSoldierMock::HandleActivity(TesselPushActivityRequest& request)
{
    const auto soldier = New<SoldierProgression>();
    soldier->soldierId = JsonReader().Read<uint32_t>(request.params.At(RouteHelper::REFERENCE));
    soldier->unlocked = true;
    GetTesselModel<PlayerProgressionModel>(this)->soldierIdToSoldierProgression.Set(soldier->soldierId, soldier);

    // The object made above is not in this list, so the flag has to be set on the listed one too.
    // An id that is not listed changes nothing here.
    for (const Ref<SoldierProgression>& listed : GetTesselModel<PlayerSessionModel>(this)->allSoldiers) {
        if (listed->soldierId == soldier->soldierId) {
            listed->unlocked = true;
            return;
        }
    }
}

} // namespace Halberd
