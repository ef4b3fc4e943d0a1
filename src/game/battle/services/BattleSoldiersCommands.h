#pragma once

#include "base/types/Enum.h"
#include "framework/commands/Command.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/ui/DraggingState.h"
#include "game/helpers/battle/TeamHelper.h"

#include <cstdint>

namespace Engine {
class SceneObject;
struct PointerEvent;
} // namespace Engine

namespace Halberd {

/// Spawns the next wave: the enemy, and the player's team on the first.
struct SpawnBattleWaveCommand : Command
{
};

/// Fills the pool of the agents that the battle's abilities put on the field.
struct PreloadDeployedAgentsCommand : Command
{
};

/// Makes the living soldiers idle at the end of a wave, or wakes the player's team for the next one.
struct ChangeAliveSoldiersStateCommand : Command
{
    bool operator==(const ChangeAliveSoldiersStateCommand&) const = default;

    bool isIdle = false;
};

/// Shows or hides the living soldiers of a side, or of both.
struct ChangeAliveSoldiersVisibilityCommand : Command
{
    bool operator==(const ChangeAliveSoldiersVisibilityCommand&) const = default;

    bool isVisible = true;
    TeamEnum impact = TeamEnum::ALL;
};

/// Tells the audio how many of the player's soldiers are alive.
struct UpdateAllyCountCommand : Command
{
};

/// Gives a living soldier its world-space canvas.
struct AssignSoldierCanvasCommand : Command
{
    AssignSoldierCanvasCommand(uint32_t soldier, Handle<Engine::SceneObject> canvas);

    uint32_t soldierId = 0;
    Handle<Engine::SceneObject> soldierCanvas;
};

/// Ends the battle at once as won, where the build allows it.
struct SkipBattleCommand : Command
{
};

struct SelectSoldierCommand : Command
{
    explicit SelectSoldierCommand(Ref<SoldierAgent> soldier);

    bool operator==(const SelectSoldierCommand&) const = default;

    Ref<SoldierAgent> soldierAgent;
};

/// A drag of a soldier on the screen. Drags at different places are different commands.
struct SoldierDragCommand : Command
{
    SoldierDragCommand(Ref<SoldierAgent> soldier, DraggingState state, const Engine::PointerEvent* pointer);

    bool operator==(const SoldierDragCommand& other) const;

    Ref<SoldierAgent> soldierAgent;
    DraggingState draggingState = DraggingState::DragStarted;
    const Engine::PointerEvent* data = nullptr;
};

struct RequestCameraChangeCommand : Command
{
};

struct SwitchBattleCameraCommand : Command
{
    bool operator==(const SwitchBattleCameraCommand&) const = default;

    int cameraIndex = 0;
};

struct ActivateActionCameraCommand : Command
{
    bool operator==(const ActivateActionCameraCommand&) const = default;

    bool isActionCameraActivated = false;
};

/// Doubles the battle's speed, or brings it back to normal.
struct ModifySpeedFactorCommand : Command
{
    bool operator==(const ModifySpeedFactorCommand&) const = default;

    bool isX2SpeedEnabled = false;
};

} // namespace Halberd
