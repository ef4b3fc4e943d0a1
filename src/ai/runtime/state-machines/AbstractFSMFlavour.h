#pragma once

#include "ai/runtime/state-machines/FSMEnums.h"
#include "ai/runtime/symbols/PerAgent.h"

namespace Quillon {

class AbstractFSMAction;

/// A side behaviour of a state, such as an animation or a turn. The state's action waits until all of its flavours
/// have called Terminate.
class AbstractFSMFlavour : public IBehaviourDataProxy
{
    DECLARE_TYPE(AbstractFSMFlavour, IBehaviourDataProxy);

public:
    struct Progress
    {
        /// A flavour that is attached during a visit has no part in that visit.
        FSMStateEnum state = FSMStateEnum::TERMINATE;
        bool hasLock = false;
        bool hasUnlock = false;
    };

    /// The action that the flavour belongs to, whose current agent it shares.
    Handle<AbstractFSMAction> node;

    Agent* FindCurrentAgent() const override;
    Ref<AbstractFSMFlavour> Clone() const { return GetType().Create<AbstractFSMFlavour>(); }

    /// Begins a visit of the current agent.
    void OnInitialize();

    /// Evaluates the flavour unless that was done in this visit, and says where it stands.
    Progress OnEvaluate();

protected:
    virtual void Initialize() {}

    /// Runs once in each visit. It calls Terminate, or sees to it that TerminateFor is called later.
    virtual void Evaluate() = 0;

    void Terminate() { TerminateFor(CurrentAgent()); }
    void TerminateFor(const Agent& agent) { _progress.For(agent).state = FSMStateEnum::TERMINATE; }
    void OpenLockScope() { _progress.Current().hasLock = true; }
    void CloseLockScope() { _progress.Current().hasUnlock = true; }

private:
    PerAgent<Progress> _progress{this};
};

} // namespace Quillon
