#pragma once

#include "engine/scene/Component.h"

namespace Quillon {

class Agent;
class AgentController;

/// The base of the components that finish assembling the agent of the AgentController beside them, whichever of the two
/// starts first.
class PostAgentCreationController : public Component
{
    DECLARE_TYPE(PostAgentCreationController, Component);

public:
    bool destroyAfterInitialization = true;

    static void Describe(TypeBuilder<PostAgentCreationController>& type);

protected:
    /// The agent is in its world, its job and its team by now.
    virtual void PostInitialization(Agent& agent) {}

    /// On every frame on which both this component and the agent exist. The default, which has nothing to do, takes
    /// the controller off the frame's updates.
    virtual void UpdateAgent(Agent& agent);
    virtual void OnDispose() {}

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PostInitializationWrap(Agent& agent);
    void Terminate();

    Handle<AgentController> _agentController;
};

} // namespace Quillon
