#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// The points that an event's battle has earned.
struct PointDetails
{
    static void Describe(TypeBuilder<PointDetails>& type);

    int basePoints = 0;

    /// The bonus of each of the mission's gatings.
    std::vector<int> gating;
};

} // namespace Halberd
