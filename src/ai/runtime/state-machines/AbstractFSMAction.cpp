/*
 * Keeps the standing of each agent in one state and runs the flavours around the action.
 * OnInitialize starts a visit by resetting the agent's progress; WaitFor then puts the agent on a
 * timer, which RemoveTime counts down before it restores the earlier evaluation method. Extract
 * lets a real action take over from a placeholder, agents included.
 */
#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

void AbstractFSMAction::AddPreUpdateFlavour(const Ref<AbstractFSMFlavour>& flavour)
{
    flavour->node = this;
    // The action needs its own data proxy by now, as the flavour's is made on the same root.
    flavour->dataProxy = New<BehaviourDataProxy>(dataProxy->rootData);
    preFlavours.push_back(flavour);
}

void AbstractFSMAction::Extract(AbstractFSMAction& placeholder)
{
    dataProxy = std::exchange(placeholder.dataProxy, nullptr);
    preFlavours = std::exchange(placeholder.preFlavours, {});
    for (const Ref<AbstractFSMFlavour>& flavour : preFlavours) {
        // Flavours find their current agent through node, which would otherwise still lead to the
        // placeholder.
        flavour->node = this;
    }
    for (const auto& [agentId, progress] : placeholder._progress) {
        // Without these entries ProgressOf would throw for agents initialised while the
        // placeholder stood here.
        _progress.Set(agentId, progress);
    }
}

void AbstractFSMAction::OnInitialize()
{
    // A wait that a stop cut short must not lengthen the first one of this visit.
    InitializeAgent(CurrentAgent());
    for (const Flavours* flavours : {&postFlavours, &preFlavours}) {
        for (const Ref<AbstractFSMFlavour>& flavour : *flavours) {
            flavour->node = this;
            flavour->OnInitialize();
        }
    }
    // Last, so that a Wait or a status set by the action's own Initialize is not wiped by the
    // reset above.
    Initialize();
}

void AbstractFSMAction::RemoveTime(float delta)
{
    Progress& progress = ProgressOf(CurrentAgent());
    progress.numSeconds -= delta;
    if (progress.numSeconds <= 0.0f) {
        // Time beyond the end is dropped: with 0.5 left and a delta of 0.6 the timer ends at 0,
        // not at -0.1.
        progress.numSeconds = 0.0f;
        progress.state = FSMStateEnum::UPDATE;
        progress.evaluateMethod = progress.lastEvaluatedMethod;
        progress.skipNextUpdate = true;
    }
}

void AbstractFSMAction::WaitFor(const Agent& agent, float seconds)
{
    Progress& progress = ProgressOf(agent);
    // Only the first wait stores the method to return to. Waiting 2 and then 3 seconds from UPDATE
    // gives 5 seconds and still returns to UPDATE; storing again would save ON_TIMER, and the wait
    // would never end.
    if (progress.evaluateMethod != FSMEvaluationEnum::ON_TIMER) {
        progress.lastEvaluatedMethod = std::exchange(progress.evaluateMethod, FSMEvaluationEnum::ON_TIMER);
    }
    progress.numSeconds += seconds;
}

void AbstractFSMAction::SetEvaluationMethodFor(const Agent& agent, FSMEvaluationEnum method)
{
    Progress& progress = _progress.For(agent);
    progress.evaluateMethod = method;
    progress.skipNextUpdate = true;
}

void AbstractFSMAction::Dispose()
{
    IBehaviourDataProxy::Dispose();
    currentAgent.Reset();
    for (const Flavours* flavours : {&preFlavours, &postFlavours}) {
        for (const Ref<AbstractFSMFlavour>& flavour : *flavours) {
            flavour->Dispose();
        }
    }
}

AbstractFSMAction::FlavourPass AbstractFSMAction::RunFlavours(const Flavours& flavours)
{
    FlavourPass pass;
    // Goes by index because evaluating a flavour may add another to the same list, which can move
    // its elements. An empty list counts as done.
    for (size_t index = 0; index < flavours.size(); ++index) {
        const AbstractFSMFlavour::Progress progress = flavours[index]->OnEvaluate();
        pass.isDone &= progress.state == FSMStateEnum::TERMINATE;
        pass.hasLock |= progress.hasLock;
        pass.hasUnlock |= progress.hasUnlock;
    }
    return pass;
}

} // namespace Quillon
