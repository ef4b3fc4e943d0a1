#pragma once

#include "ai/runtime/symbols/IBehaviourDataProxy.h"
#include "base/object/FunctionRef.h"

namespace Quillon {

/// The place of the agent, the smart object or the point that the parameter holds. None for an agent that has left.
std::optional<Vector3> PositionParameter(IBehaviourDataProxy& piece, int index);

/// The first agent that passes the test among those in the latest answer of the viewer's eyes, if it has any.
Ref<Agent> FindSeenAgent(const Agent& viewer, FunctionRef<bool(const Agent&)> test);

} // namespace Quillon
