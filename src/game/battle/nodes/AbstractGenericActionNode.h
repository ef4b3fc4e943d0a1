#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"

#include <type_traits>

namespace Halberd {

/// The base of the game's action nodes that work on some of an agent's modules, named by its arguments. A node is
/// shared by every agent that runs its tree; the agent itself remembers which modules it has and which it lacks.
template <class... Modules>
class AbstractGenericActionNode : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(AbstractGenericActionNode, Quillon::ActionBehaviourNode);

protected:
    /// Empty for no target, or a target without that module.
    template <class T>
        requires(std::is_same_v<T, Modules> || ...)
    static Ref<T> GetModuleFromAgent(const Quillon::Agent* target)
    {
        return target ? target->GetModule<T>() : nullptr;
    }
};

} // namespace Halberd
