#pragma once

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/battle/nodes/AgentOperands.h"

namespace Halberd {

/// "Symbol/Blackboard/Write T To Agent Blackboard". Parameter 0: the agent or the set of agents to write to;
/// parameter 1: the key; parameter 2: the value. A set whose agents have all gone is written to by nobody, and
/// succeeds.
template <class T>
class WriteDataToAgentBlackboardActionNode final : public AbstractGenericActionNode<Quillon::BlackboardModule>
{
    DECLARE_TYPE(WriteDataToAgentBlackboardActionNode, AbstractGenericActionNode);

    bool Complete() override
    {
        const Quillon::AgentList targets = AgentsParameter(*this, 0);
        if (!RequireValidParameter(0, Quillon::WarnOn::CONSOLE)) {
            return false;
        }
        const std::string key = Parameter<std::string>(1);
        const Quillon::Data<T> value = Parameter<T>(2);
        for (const Ref<Quillon::Agent>& target : targets) {
            WriteInBlackboard(*target, key, value);
        }
        return true;
    }

    /// An agent without a blackboard is skipped.
    static void WriteInBlackboard(Quillon::Agent& agent, const std::string& key, const Quillon::Data<T>& value)
    {
        if (const Ref<Quillon::BlackboardModule> blackboard = GetModuleFromAgent<Quillon::BlackboardModule>(&agent)) {
            blackboard->data->Set<T>(key, value);
        }
    }
};

/// "Debug/Print/T": only reads its parameter, and so fails when it holds an agent or a smart object that is gone.
template <class T>
class PrintSymbolActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(PrintSymbolActionNode, ActionBehaviourNode);

    bool Complete() override
    {
        Parameter<T>(0);
        if (HasParameter<Quillon::AgentSet>(0)) {
            Parameter<Quillon::AgentSet>(0);
        }
        return true;
    }
};

} // namespace Halberd
