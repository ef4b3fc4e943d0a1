#pragma once

#include "ai/runtime/state-machines/AbstractFSMFlavour.h"

namespace Quillon {

/// What an agent does while it is in one state of a state machine. A hook runs for the current agent; a signal handler
/// must find its agent by itself, and uses the operations that end in `For`.
class AbstractFSMAction : public IBehaviourDataProxy
{
    DECLARE_TYPE(AbstractFSMAction, IBehaviourDataProxy);

public:
    using Flavours = std::vector<Ref<AbstractFSMFlavour>>;

    /// Where one agent stands in the state. Times are seconds.
    struct Progress
    {
        FSMStateEnum state = FSMStateEnum::INITIALIZED;
        FSMStateStatusEnum status = FSMStateStatusEnum::RUNNING;
        FSMEvaluationEnum evaluateMethod = FSMEvaluationEnum::UPDATE;
        /// What to return to when the timer has run out.
        FSMEvaluationEnum lastEvaluatedMethod = FSMEvaluationEnum::UPDATE;
        /// What is left on the timer.
        float numSeconds = 0.0f;
        /// Spent evaluating in this visit.
        float timeSpent = 0.0f;
        bool skipNextUpdate = false;
    };

    /// What a pass over flavours found.
    struct FlavourPass
    {
        bool isDone = true;
        bool hasLock = false;
        bool hasUnlock = false;
    };

    Handle<Agent> currentAgent;
    Flavours preFlavours;
    /// Run after a connection has fired. Files cannot name any; an action may add its own.
    Flavours postFlavours;

    Agent* FindCurrentAgent() const override { return currentAgent.Get(); }
    Ref<AbstractFSMAction> Clone() const { return GetType().Create<AbstractFSMAction>(); }

    /// Gives the flavour a data proxy on the root source of this action.
    void AddPreUpdateFlavour(const Ref<AbstractFSMFlavour>& flavour);

    /// Takes the symbols, the flavours and the agents of the placeholder that this action replaces.
    void Extract(AbstractFSMAction& placeholder);

    void InitializeAgent(const Agent& agent) { _progress.For(agent) = {}; }

    /// Throws for an agent that was never initialised. Keep no reference across a call out.
    Progress& ProgressOf(const Agent& agent) { return _progress.At(agent.id); }

    // The steps of a visit, which the FsmModule takes for the current agent.
    void OnInitialize();
    void RemoveTime(float delta);
    FlavourPass PreUpdate() { return RunFlavours(preFlavours); }
    FlavourPass PostUpdate() { return RunFlavours(postFlavours); }

    /// At each entry into the state.
    virtual void Initialize() {}

    /// At every tick, until StopEvaluation.
    virtual void Evaluate() {}

    /// When a connection has led out of the state.
    virtual void Terminate() {}

    /// When the machine is stopped in this state, which the agent may not have entered yet.
    virtual void Interupt() {}

    /// After Terminate and after Interupt.
    virtual void Clean() {}

    virtual void Pause() {}
    virtual void Resume() {}

    /// Suspends the action and its connections. A second wait lengthens the first.
    void Wait(float seconds) { WaitFor(CurrentAgent(), seconds); }
    void WaitFor(const Agent& agent, float seconds);

    void StopEvaluation() { StopEvaluationFor(CurrentAgent()); }
    void StopEvaluationFor(const Agent& agent) { SetStatusFor(agent, FSMStateStatusEnum::TERMINATE); }
    void KillExecution() { SetStatusFor(CurrentAgent(), FSMStateStatusEnum::KILL); }
    void SetStatusFor(const Agent& agent, FSMStateStatusEnum status) { _progress.For(agent).status = status; }
    void SetStateFor(const Agent& agent, FSMStateEnum state) { _progress.For(agent).state = state; }

    /// Also skips the agent's next evaluation.
    void SetEvaluationMethodFor(const Agent& agent, FSMEvaluationEnum method);

    void Dispose() override;

private:
    static FlavourPass RunFlavours(const Flavours& flavours);

    PerAgent<Progress> _progress{this};
};

/// Stands in for an action whose name is not registered yet.
class EmptyFsmAction final : public AbstractFSMAction
{
    DECLARE_TYPE(EmptyFsmAction, AbstractFSMAction);
};

} // namespace Quillon
