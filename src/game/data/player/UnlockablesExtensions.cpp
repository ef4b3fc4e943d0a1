/*
 * Looks up the progression model at each call, so the answer follows the player's present
 * unlockables.
 */
#include "game/data/player/UnlockablesExtensions.h"

#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"

namespace Halberd {

bool IsUnlocked(UnlockableType type)
{
    return GetTesselModel<PlayerProgressionModel>(nullptr)->HasPlayerUnlockable(type);
}

} // namespace Halberd
