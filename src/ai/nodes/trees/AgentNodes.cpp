/*
 * Finds, creates and removes agents on behalf of a behaviour tree. Creation takes two phases:
 * Start places the template's instance and keeps a handle to its controller for the current agent,
 * and Complete waits until that controller's agent has an environment. Removal is also split, as
 * the scene object is destroyed only from the removed notice.
 */
#include "ai/nodes/trees/AgentNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"

namespace Quillon {

void FindAgentByTagActionNode::Step()
{
    if (!RequireValidAgent()) {
        return;
    }
    if (const Ref<Agent> found = CurrentAgent().GetEnvironment()->GetAgentByTag(Parameter<std::string>(0))) {
        SetOutput<Agent>(0, found);
    } else {
        Fail();
    }
}

void CreateAgentActionNode::Start()
{
    // Drops the controller of an earlier run, so that a Start that returns early leaves Complete
    // no old agent to report.
    _agentIdToAgentController.Forget(CurrentAgent());
    const std::string path = Parameter<std::string>(0);
    const Vector3 place = FindPlace<Vector3, Agent, SmartObject>(*this, 2).value_or(Math::ZERO);
    if (!RequireValidParameter(2, WarnOn::CONSOLE)) {
        return;
    }
    const Ref<Template> agentTemplate = Resources::Load<Template>(path);
    // Checked before anything is placed in the scene, because Complete would wait in vain for an
    // instance without a controller.
    if (!agentTemplate || !agentTemplate->Root().GetComponent<AgentController>()) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return;
    }
    const SceneObject& instance = Instantiate(*agentTemplate, place, Math::IDENTITY);
    _agentIdToAgentController.Current() = instance.GetComponent<AgentController>();
}

bool CreateAgentActionNode::Complete()
{
    const Handle<AgentController> controller = _agentIdToAgentController.Current();
    const Ref<Agent> created = controller ? controller->agent : nullptr;
    // Returning false keeps the node waiting. The team and the output are therefore touched only
    // once the new agent is in a world.
    if (!RequireValidAgent(WarnOn::CONSOLE) || !created || !created->GetEnvironment()) {
        return false;
    }
    if (ParameterOr<bool>(1, false) && CurrentAgent().team) {
        CurrentAgent().team->Add(*created);
    }
    if (OutputExist(0)) {
        SetOutput<Agent>(0, created);
    }
    return true;
}

void DestroyAgentActionNode::Start()
{
    const Ref<Agent> agent = Parameter<Agent>(0);
    if (RequireValidParameter(0, WarnOn::CONSOLE) && agent && agent->GetEnvironment()) {
        agent->GetEnvironment()->RemoveAgent(*agent);
        // The agent leaves at the end of the tick, so a handler bound after the request is still
        // in time for the notice.
        agent->removed.Bind({this, &DestroyAgentActionNode::AgentRemovedHandler});
    }
}

void DestroyAgentActionNode::AgentRemovedHandler(Agent& agent)
{
    if (agent.HasBody()) {
        agent.actor->sceneObject->Destroy();
    }
}

} // namespace Quillon
