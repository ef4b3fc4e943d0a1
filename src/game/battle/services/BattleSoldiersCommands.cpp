/*
 * Constructors here store what they are given and log an error when the soldier or canvas is null,
 * but the command is still built, so whoever handles it has to allow for null.
 */
#include "game/battle/services/BattleSoldiersCommands.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"

#include <fmt/format.h>

namespace Halberd {

AssignSoldierCanvasCommand::AssignSoldierCanvasCommand(uint32_t soldier, Handle<Engine::SceneObject> canvas)
    : soldierId(soldier), soldierCanvas(canvas)
{
    if (!soldierCanvas) {
        LiveLogger::LogError(fmt::format("Cannot assign a null canvas to soldier {0}", soldierId));
    }
}

SelectSoldierCommand::SelectSoldierCommand(Ref<SoldierAgent> soldier) : soldierAgent(std::move(soldier))
{
    if (!soldierAgent) {
        LiveLogger::LogError("Cannot select null agent soldier.");
    }
}

SoldierDragCommand::SoldierDragCommand(Ref<SoldierAgent> soldier, DraggingState state,
                                       const Engine::PointerEvent* pointer)
    : soldierAgent(std::move(soldier)), draggingState(state), data(pointer)
{
    if (!soldierAgent) {
        LiveLogger::LogError("Cannot drag null soldier.");
    }
}

bool SoldierDragCommand::operator==(const SoldierDragCommand& other) const
{
    // Two pointer events count as the same when their positions are equal, even if they are
    // different objects. If either is null, both must be: an event at (10, 20) never equals a
    // missing one.
    const bool samePlace = data && other.data ? data->position == other.data->position : data == other.data;
    return soldierAgent == other.soldierAgent && draggingState == other.draggingState && samePlace;
}

} // namespace Halberd
