#pragma once

#include "base/signals/Signal.h"
#include "game/data/pools/AbstractPoolObject.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

/// Implemented by the component on a deployed agent's template that assembles the agent.
class IDeployedAgentAssembler
{
public:
    virtual ~IDeployedAgentAssembler() = default;

    /// Once, when the agent has its modules.
    Signal<Quillon::Agent&> agentCreated;

    /// In every use, when it has been attached to the soldier who deploys it.
    Signal<Quillon::Agent&> agentInitialized;
};

enum class DeployedAgentState
{
    NONE,
    CREATED,
    INITIALIZED,
};

/// A turret, a drone or the like. While it is free its agent lives on, hidden and idle.
class DeployedAgentPoolObject final : public AbstractPoolObjectWithSceneObject
{
    DECLARE_TYPE(DeployedAgentPoolObject, AbstractPoolObjectWithSceneObject);

public:
    int TypeHashCode() const override { return HashName(name); }
    std::string TemplatePath() const override;
    std::string BundleName() const override;

    void Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent) override;
    void Reposition(Vector3 position, Quaternion rotation, SceneObject* parent) override;
    void Dispose() override;

    /// Empty until it is created.
    const Ref<Quillon::Agent>& Agent() const { return _agent; }
    bool IsPrepared() const { return Instance() && _agent; }
    DeployedAgentState State() const { return _state; }

    /// Hides it and makes it idle, without freeing it.
    void DisableAgent();

    /// The name of its template.
    std::string name;

    Signal<DeployedAgentPoolObject&> agentCreated;
    Signal<DeployedAgentPoolObject&> agentInitialized;

private:
    void OnUseStateChange(bool isFree) override;
    void OnAgentCreated(Quillon::Agent& agent);
    void OnAgentInitialized(Quillon::Agent& agent);
    void Withdraw();

    Ref<Quillon::Agent> _agent;
    DeployedAgentState _state = DeployedAgentState::NONE;
    Handle<IDeployedAgentAssembler> _creationController;
};

} // namespace Halberd
