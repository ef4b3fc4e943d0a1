#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"

namespace Halberd {

/// "Combat/Is Dead?". Parameter 0: the agent to watch. Fires while that agent is neutralised or dead, and also when it
/// is gone or lives in another world.
class IsDeadFSMConnection : public Quillon::AbstractFSMConnection
{
    DECLARE_TYPE(IsDeadFSMConnection, AbstractFSMConnection);

public:
    float Evaluate() override;

protected:
    /// Null when the agent of parameter 0 is gone or lives in another world than the running agent.
    Ref<Quillon::Agent> WatchedAgent();
};

/// "Combat/Is Alive?". Parameter 0: the agent to watch. Fires only while that agent is in the running agent's world
/// and alive.
class IsAliveFSMConnection final : public IsDeadFSMConnection
{
    DECLARE_TYPE(IsAliveFSMConnection, IsDeadFSMConnection);

public:
    float Evaluate() override;
};

/// "Agent/Kill [HealthModule]". Kills the running agent at every update of its state, its weapon held first, so that
/// no shot leaves it on the way out. An agent without a health or a weapon module is left alone.
class KillFSMAction final : public Quillon::AbstractFSMAction
{
    DECLARE_TYPE(KillFSMAction, AbstractFSMAction);

public:
    void Evaluate() override;
};

} // namespace Halberd
