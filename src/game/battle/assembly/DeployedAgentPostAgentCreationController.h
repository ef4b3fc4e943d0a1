#pragma once

#include "ai/runtime/controllers/PostAgentCreationController.h"
#include "game/data/pools/DeployedAgentPoolObject.h"

namespace Halberd {

/// Finishes the agent of a turret, a drone or another thing that a soldier deploys, and attaches it to that soldier
/// for each use: the soldier becomes its family parent and lends it a copy of its stats, and it may join the soldier's
/// team. A pooled agent is attached again at each deployment, so the template keeps this component
/// (`destroyAfterInitialization` false).
class DeployedAgentPostAgentCreationController : public Quillon::PostAgentCreationController,
                                                 public IDeployedAgentAssembler
{
    DECLARE_TYPE(DeployedAgentPostAgentCreationController, PostAgentCreationController);

public:
    static void Describe(TypeBuilder<DeployedAgentPostAgentCreationController>& type);

    /// Attaches the agent at once if it exists, and otherwise as soon as it does.
    void UpdateParent(Quillon::Agent& parent, bool addToParentTeam);

protected:
    void PostInitialization(Quillon::Agent& agent) override;
    virtual void UpdateParent();

    /// Both are set in the template. One that can be targeted starts with 1 hit point and invincible, until it is
    /// attached.
    bool _hasTargetModule = false;
    bool _canBeTargeted = false;

    Handle<Quillon::Agent> _self;

private:
    Handle<Quillon::Agent> _parent;
    bool _addToParentTeam = false;
};

} // namespace Halberd
