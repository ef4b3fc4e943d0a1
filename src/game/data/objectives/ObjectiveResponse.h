#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// The player's progress on one objective.
struct ObjectiveResponse
{
    static void Describe(TypeBuilder<ObjectiveResponse>& type);

    uint32_t id = 0;
    int currentQuantity = 0;

    /// The reward has been taken.
    bool isCollected = false;
};

} // namespace Halberd
