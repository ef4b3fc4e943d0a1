/*
 * Passes the activation of an arena preset on to the arena model's signal, and does nothing while
 * there is no arena model.
 */
#include "game/battle/services/arena/ArenaService.h"

#include "game/data/arenas/ArenaModel.h"
#include "game/data/bridge/TesselBridge.h"

namespace Halberd {

ArenaService::ArenaService()
{
    BindCommand(&ArenaService::ArenaPresetActivated);
}

void ArenaService::ArenaPresetActivated(const ActivateArenaPresetCommand&)
{
    if (const Handle<ArenaModel> arena = GetTesselModel<ArenaModel>(this)) {
        arena->arenaPresetActivated.Execute();
    }
}

} // namespace Halberd
