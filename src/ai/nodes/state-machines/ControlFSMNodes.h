#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"

namespace Quillon {

/// Takes the agent in its parameter out of the world and destroys its body. The state is frozen until that is done.
class DestroyAgentFSMAction : public AbstractFSMAction
{
    DECLARE_TYPE(DestroyAgentFSMAction, AbstractFSMAction);

    void Evaluate() final;
    virtual Ref<Agent> Victim() { return Parameter<Agent>(0); }
    void OnRemoved(Agent& victim, const Agent& asker);
};

class SuicideAgentFSMAction final : public DestroyAgentFSMAction
{
    DECLARE_TYPE(SuicideAgentFSMAction, DestroyAgentFSMAction);

    Ref<Agent> Victim() override { return &CurrentAgent(); }
};

class ExecutionStopFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(ExecutionStopFSMAction, AbstractFSMAction);

    void Evaluate() override { KillExecution(); }
};

/// Does nothing until a connection leads out.
class WaitEdgeFSMNode final : public AbstractFSMAction
{
    DECLARE_TYPE(WaitEdgeFSMNode, AbstractFSMAction);
};

/// Parameter: seconds. The state's connections are asked once at the end of each such period.
class WaitTimeFSMNode final : public AbstractFSMAction
{
    DECLARE_TYPE(WaitTimeFSMNode, AbstractFSMAction);

    void Evaluate() override { Wait(Parameter<float>(0)); }
};

class TrueFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(TrueFSMConnection, ConditionFSMConnection);

    bool IsMet() override { return true; }
};

class FalseFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(FalseFSMConnection, ConditionFSMConnection);

    bool IsMet() override { return false; }
};

/// Parameter: seconds. Time spent in the state's flavours, or in a wait of its action, does not count.
class SpentTimeFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(SpentTimeFSMConnection, ConditionFSMConnection);

    bool IsMet() override { return Parameter<float>(0) <= timeSpent.Current(); }
};

/// From here to the end of the scope, the machine is stopped or replaced only by those who may break locks.
class StartLockScopeFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(StartLockScopeFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
};

class EndLockScopeFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(EndLockScopeFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
};

} // namespace Quillon
