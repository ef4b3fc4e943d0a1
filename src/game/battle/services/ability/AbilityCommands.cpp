/*
 * Constructors and comparisons of the ability commands. A missing soldier or ability is logged
 * where the command is made, but the command still exists, so its handler has to check again.
 */
#include "game/battle/services/ability/AbilityCommands.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/SoldierAgent.h"

namespace Halberd {

TriggerAbilityCommand::TriggerAbilityCommand(Ref<AbilityConfig> abilityConfig, Ref<SoldierAgent> soldier)
    : ability(std::move(abilityConfig)), soldierAgent(std::move(soldier))
{
    // The checks read the members, because the parameters have been moved from by now.
    if (!ability) {
        LiveLogger::LogError("Cannot trigger null ability");
    }
    if (!soldierAgent) {
        LiveLogger::LogError("Cannot trigger ability on a null soldier");
    }
}

StartMoveProcessCommand::StartMoveProcessCommand(Ref<SoldierAgent> soldier) : soldierAgent(std::move(soldier))
{
    if (!soldierAgent) {
        LiveLogger::LogError("Cannot start move on a null soldier.");
    }
}

MoveToPositionCommand::MoveToPositionCommand(Vector3 position, Ref<SoldierAgent> soldier)
    : movePosition(position), soldierAgent(std::move(soldier))
{
    if (!soldierAgent) {
        LiveLogger::LogError("Cannot mode null soldier to any position.");
    }
}

// Positions are compared with a tolerance, so two drops that differ by rounding alone count as the
// same command, provided the soldier is the same.
bool MoveToPositionCommand::operator==(const MoveToPositionCommand& other) const
{
    return Math::Approximately(movePosition, other.movePosition) && soldierAgent == other.soldierAgent;
}

// Tolerant as well: a tiny shift of the aim does not make a different command.
bool UpdateTargetMovePositionCommand::operator==(const UpdateTargetMovePositionCommand& other) const
{
    return Math::Approximately(targetPosition, other.targetPosition);
}

} // namespace Halberd
