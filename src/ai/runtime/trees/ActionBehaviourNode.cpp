/*
 * Runs an action's Start, Step and Complete for the current agent and turns the outcome into a
 * state. Actions can also bind hooks to the signals that the running tree keeps for each agent.
 * When such a signal fires, the node unbinds the hook, switches to the signalled agent, calls the
 * hook and returns that agent to INITIALIZE.
 */
#include "ai/runtime/trees/ActionBehaviourNode.h"

#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/trees/BehaviourTree.h"

#include <fmt/format.h>

namespace Quillon {

void ActionBehaviourNode::Initialize()
{
    if (ignoreActivated) {
        SetState(BehaviourState::IGNORE);
        return;
    }
    // Set before Start, because Start may call Fail and a later write would wipe out that failure.
    SetState(BehaviourState::INITIALIZE);
    Start();
}

BehaviourState ActionBehaviourNode::Update()
{
    if (IsFailedOrIgnored()) {
        return State();
    }
    Step();
    if (IsFailedOrIgnored()) {
        return State();
    }
    const bool isComplete = Complete();
    // Complete may fail the node and still return a value. If it calls Fail and returns true, the
    // state stays FAILURE and does not become SUCCESS.
    if (HasFailed()) {
        return State();
    }
    return Become(isComplete ? BehaviourState::SUCCESS : BehaviourState::IN_PROGRESS);
}

std::optional<std::string> ActionBehaviourNode::BehaviourTreeHistoric(const Agent& agent) const
{
    const Ref<ArchetypeRule>* rule = _ruleAtBinding.Find(agent.id);
    if (!rule || !currentBehaviourTree) {
        return std::nullopt;
    }
    // A recorded but empty rule gives "none", while an agent without a record gave no text at all
    // above.
    return fmt::format("behaviourTree {} from archetype {}", currentBehaviourTree->id,
                       *rule ? (*rule)->origineArchetypeName : "none");
}

void ActionBehaviourNode::BindTreeInteruption(Agent* agent)
{
    if (interruptActivated) {
        SetHookBound<TreeEvent::INTERRUPTED>(agent, true);
    }
}

void ActionBehaviourNode::BindTreeTerminate(Agent* agent)
{
    if (terminateActivated) {
        SetHookBound<TreeEvent::TERMINATED>(agent, true);
    }
}

void ActionBehaviourNode::BindTreeInherentInteruption(Agent* agent)
{
    if (currentBehaviourTree) {
        // The tree's current rule can change later, so the one in force at binding is stored for
        // the agent.
        _ruleAtBinding.For(agent ? *agent : CurrentAgent()) = currentBehaviourTree->currentArchetypeRule;
    }
    SetHookBound<TreeEvent::INHERENT_INTERRUPTED>(agent, true);
}

void ActionBehaviourNode::BindTreeInherentTerminate(Agent* agent)
{
    SetHookBound<TreeEvent::INHERENT_TERMINATED>(agent, true);
}

void ActionBehaviourNode::UnbindTreeInteruption(Agent* agent)
{
    SetHookBound<TreeEvent::INTERRUPTED>(agent, false);
}

void ActionBehaviourNode::UnbindTreeTerminate(Agent* agent)
{
    SetHookBound<TreeEvent::TERMINATED>(agent, false);
}

void ActionBehaviourNode::UnbindTreeInherentInteruption(Agent* agent)
{
    SetHookBound<TreeEvent::INHERENT_INTERRUPTED>(agent, false);
}

void ActionBehaviourNode::UnbindTreeInherentTerminate(Agent* agent)
{
    SetHookBound<TreeEvent::INHERENT_TERMINATED>(agent, false);
}

template <TreeEvent EVENT>
void ActionBehaviourNode::SetHookBound(Agent* agent, bool isBound)
{
    // Without a tree that has visited the node, or a run for the agent, there is no signal and the
    // request is dropped.
    if (!currentBehaviourTree) {
        return;
    }
    if (Signal<Agent&>* signal = currentBehaviourTree->FindSignal(agent ? *agent : CurrentAgent(), EVENT)) {
        signal->SetBound({this, &ActionBehaviourNode::OnTreeEvent<EVENT>}, isBound);
    }
}

template <TreeEvent EVENT>
void ActionBehaviourNode::OnTreeEvent(Agent& agent)
{
    SetHookBound<EVENT>(&agent, false);

    // The node may be in the middle of a call for another agent.
    const Ref<Agent> previous = FindCurrentAgent();
    // Puts the previous agent back even if the hook throws.
    const ScopeExit restore([&] { SetCurrentAgent(previous.Get()); });
    SetCurrentAgent(&agent);
    CallHook(EVENT);
    SetState(BehaviourState::INITIALIZE);
}

void ActionBehaviourNode::CallHook(TreeEvent event)
{
    switch (event) {
    case TreeEvent::INHERENT_INTERRUPTED:
        return InherentInterrupt();
    case TreeEvent::INTERRUPTED:
        return Interrupt();
    case TreeEvent::INHERENT_TERMINATED:
        return InherentTerminate();
    case TreeEvent::TERMINATED:
        return Terminate();
    }
}

} // namespace Quillon
