/*
 * Turns the operands of state machine nodes into plain values: a parameter into a point, and a
 * viewer's sight into one agent.
 */
#include "ai/nodes/state-machines/FSMOperands.h"

#include "ai/runtime/perception/VisionModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

// Tests for the two object types first; anything else is read as a Vector3.
std::optional<Vector3> PositionParameter(IBehaviourDataProxy& piece, int index)
{
    if (piece.HasParameter<Agent>(index)) {
        const Ref<Actor> actor = piece.Parameter<Agent>(index)->actor;
        return actor ? std::optional(actor->position) : std::nullopt;
    }
    if (piece.HasParameter<SmartObject>(index)) {
        return piece.Parameter<SmartObject>(index)->Position();
    }
    return piece.Parameter<Vector3>(index);
}

Ref<Agent> FindSeenAgent(const Agent& viewer, FunctionRef<bool(const Agent&)> test)
{
    const auto vision = viewer.GetModule<VisionModule>();
    if (!vision) {
        return nullptr;
    }
    // Ids may outlive their agents, so one that no longer resolves is passed over. The order of
    // the list decides which match wins.
    for (const AgentId id : vision->nearAgentsId) {
        if (const Ref<Agent> seen = viewer.GetEnvironment()->GetAgentById(id); seen && test(*seen)) {
            return seen;
        }
    }
    return nullptr;
}

} // namespace Quillon
