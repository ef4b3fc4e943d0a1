#pragma once

#include "base/math/Vector.h"
#include "framework/commands/Command.h"

namespace Halberd {

class AbilityConfig;
class SoldierAgent;

// The player's hands on his soldiers during a battle, which the ability service carries out. A command made without
// the soldier or the ability it needs logs so, and its handler ignores it.

/// Casts the soldier's ability, when the rules of the cast button allow it.
struct TriggerAbilityCommand : Command
{
    TriggerAbilityCommand(Ref<AbilityConfig> abilityConfig, Ref<SoldierAgent> soldier);

    bool operator==(const TriggerAbilityCommand&) const = default;

    Ref<AbilityConfig> ability;
    Ref<SoldierAgent> soldierAgent;
};

/// A drag on the soldier has started: the battle stops while the player picks a spot.
struct StartMoveProcessCommand : Command
{
    explicit StartMoveProcessCommand(Ref<SoldierAgent> soldier);

    bool operator==(const StartMoveProcessCommand&) const = default;

    Ref<SoldierAgent> soldierAgent;
};

/// The soldier was dropped on a spot, and runs there.
struct MoveToPositionCommand : Command
{
    MoveToPositionCommand(Vector3 position, Ref<SoldierAgent> soldier);

    bool operator==(const MoveToPositionCommand& other) const;

    Vector3 movePosition;
    Ref<SoldierAgent> soldierAgent;
};

/// The drag has ended, wherever the soldier went.
struct StopMoveProcessCommand : Command
{
    bool operator==(const StopMoveProcessCommand&) const = default;

    Ref<SoldierAgent> soldierAgent;
};

/// Shows and enables the soldier's cast button by the rules of the moment.
struct UpdateAbilityCastButtonCommand : Command
{
    bool operator==(const UpdateAbilityCastButtonCommand&) const = default;

    Ref<SoldierAgent> soldierAgent;
};

/// Whether the player's soldiers cast by themselves.
struct SwitchAutoModeCommand : Command
{
    bool operator==(const SwitchAutoModeCommand&) const = default;

    bool isAutoMode = false;
    bool isForced = false;
};

/// Where the pending move or ability is aimed.
struct UpdateTargetMovePositionCommand : Command
{
    bool operator==(const UpdateTargetMovePositionCommand& other) const;

    Vector3 targetPosition;
};

} // namespace Halberd
