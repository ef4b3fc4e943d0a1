/*
 * Runs a subclass's finishing step on the agent, then destroys the component if it is set to do
 * so. If the agent exists at the start, the step runs there; otherwise it waits for agentCreated.
 * Both paths meet in PostInitializationWrap.
 */
#include "ai/runtime/controllers/PostAgentCreationController.h"

#include "ai/runtime/controllers/AgentController.h"
#include "base/object/Global.h"
#include "engine/scene/ComponentLoop.h"

namespace Quillon {

void PostAgentCreationController::Describe(TypeBuilder<PostAgentCreationController>& type)
{
    type.Field("destroyAfterInitialization", &PostAgentCreationController::destroyAfterInitialization);
}

void PostAgentCreationController::OnStart()
{
    _agentController = GetComponent<AgentController>();
    // Without an AgentController there is nothing to wait for, so PostInitialization is never
    // called.
    if (!_agentController) {
        Terminate();
    } else if (const Ref<Agent> agent = _agentController->agent) {
        PostInitializationWrap(*agent);
    } else {
        _agentController->agentCreated.Bind({this, &PostAgentCreationController::PostInitializationWrap});
    }
}

void PostAgentCreationController::OnUpdate()
{
    if (const Ref<Agent> agent = _agentController ? _agentController->agent : nullptr) {
        UpdateAgent(*agent);
    }
}

void PostAgentCreationController::UpdateAgent(Agent&)
{
    // An override that wants further frames must not call this default, which ends them.
    Global<ComponentLoop>().NeverList(*this, UpdateKind::FRAME);
}

void PostAgentCreationController::OnDestroy()
{
    OnDispose();
    _agentController.Reset();
}

void PostAgentCreationController::PostInitializationWrap(Agent& agent)
{
    PostInitialization(agent);
    Terminate();
}

void PostAgentCreationController::Terminate()
{
    if (destroyAfterInitialization) {
        Destroy();
    }
}

} // namespace Quillon
