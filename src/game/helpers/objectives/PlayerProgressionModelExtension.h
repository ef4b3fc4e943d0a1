#pragma once

#include "base/Namespaces.h"

// Which objectives the player sees, and whether a reward waits among them.
namespace Halberd {

class DateModel;
class ObjectiveConfig;
class ObjectiveGroupConfig;
class ObjectiveModel;
class ObjectivesConfigModel;
class PlayerProgressionModel;

/// The server has reported it completed, and its reward is not collected.
bool IsObjectiveCompleted(const PlayerProgressionModel& player, const ObjectiveModel& objectives,
                          const ObjectiveConfig& subObjective);

/// Throws FormatError for an event's group whose start is no date.
bool IsObjectiveGroupAvailable(const PlayerProgressionModel& player, const ObjectiveGroupConfig& group,
                               const DateModel& date, const ObjectiveModel& objectives);

bool IsThereObjectiveToClaim(const PlayerProgressionModel& player, const ObjectivesConfigModel& config,
                             const DateModel& date, const ObjectiveModel& objectives);

} // namespace Halberd
