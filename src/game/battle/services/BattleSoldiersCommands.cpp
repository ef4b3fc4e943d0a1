#include "game/battle/services/BattleSoldiersCommands.h"

#include "engine/ui/events/PointerEvent.h"

namespace Halberd {

bool SoldierDragCommand::operator==(const SoldierDragCommand& other) const
{
    const bool samePlace = data && other.data ? data->position == other.data->position : data == other.data;
    return soldierAgent == other.soldierAgent && draggingState == other.draggingState && samePlace;
}

} // namespace Halberd
