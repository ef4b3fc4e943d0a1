#pragma once

#include "base/types/Enum.h"

namespace Quillon {

/// Where one agent stands in one node.
enum class BehaviourState
{
    /// Not started. The tree initialises the node before running it.
    INITIALIZE,
    /// The tree resumes here at the next tick.
    IN_PROGRESS,
    SUCCESS,
    FAILURE,
    /// Finished without a result: both a sequence and a selector go on with their next child.
    IGNORE
};
ENUM_NAMES(BehaviourState, INITIALIZE, IN_PROGRESS, SUCCESS, FAILURE, IGNORE)

} // namespace Quillon
