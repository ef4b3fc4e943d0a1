#pragma once

#include "base/Namespaces.h"

/// The three stars of a mission, as the bits of an integer.
namespace Halberd::MissionObjective {

enum Bit : int
{
    MISSION_COMPLETE = 1,
    SOLDIERS_ALIVE = 2,
    FINSIHED_IN_TIME = 4,
    ALL = 7,
};

} // namespace Halberd::MissionObjective
