#include "game/battle/nodes/BlackboardNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/trees/AbstractBTLoader.h"

namespace Halberd {

void LoadBlackboardNodes()
{
    using Loader = Quillon::AbstractBTLoader;
    using Quillon::Agent;
    using Quillon::AgentSet;
    Loader::LoadBTAction<WriteDataToAgentBlackboardActionNode<Agent>>(
        "Symbol/Blackboard/Write Agent To Agent Blackboard");
    Loader::LoadBTAction<WriteDataToAgentBlackboardActionNode<Vector3>>(
        "Symbol/Blackboard/Write Vector3 To Agent Blackboard");
    Loader::LoadBTAction<WriteDataToAgentBlackboardActionNode<AgentSet>>(
        "Symbol/Blackboard/Write AgentSet To Agent Blackboard");
    Loader::LoadBTAction<WriteDataToAgentBlackboardActionNode<bool>>(
        "Symbol/Blackboard/Write bool To Agent Blackboard");
    Loader::LoadBTAction<WriteDataToAgentBlackboardActionNode<int>>("Symbol/Blackboard/Write int To Agent Blackboard");
    Loader::LoadBTAction<WriteDataToAgentBlackboardActionNode<float>>(
        "Symbol/Blackboard/Write float To Agent Blackboard");
    Loader::LoadBTAction<WriteDataToAgentBlackboardActionNode<std::string>>(
        "Symbol/Blackboard/Write string To Agent Blackboard");

    Loader::LoadBTAction<PrintSymbolActionNode<Agent>>("Debug/Print/Agent");
    Loader::LoadBTAction<PrintSymbolActionNode<AgentSet>>("Debug/Print/AgentSet");
    Loader::LoadBTAction<PrintSymbolActionNode<int>>("Debug/Print/int");
    Loader::LoadBTAction<PrintSymbolActionNode<float>>("Debug/Print/float");
    Loader::LoadBTAction<PrintSymbolActionNode<bool>>("Debug/Print/bool");
    Loader::LoadBTAction<PrintSymbolActionNode<std::string>>("Debug/Print/string");
    Loader::LoadBTAction<PrintSymbolActionNode<Vector3>>("Debug/Print/Vector3");
    Loader::LoadBTAction<PrintSymbolActionNode<Curve>>("Debug/Print/Curve");
    Loader::LoadBTAction<PrintSymbolActionNode<Quillon::SmartObject>>("Debug/Print/SmartObject");
}

} // namespace Halberd
