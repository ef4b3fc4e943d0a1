/*
 * Switches an agent to another branch when an event fires. The content calls TriggerEvent, which
 * reaches TriggerEventNode through the link set in the node's constructor; that marks the agent
 * and moves its cursor in the tree to this node. NextNode reads the mark, so later lookups yield
 * the second child.
 */
#include "ai/runtime/trees/EventBehaviourNode.h"

#include "ai/runtime/trees/BehaviourTree.h"

namespace Quillon {

namespace {

// A node holds one current agent at a time, and an event may fire while another is set. The
// previous one is put back on every way out, even if the call throws.
void RunAs(AbstractBehaviourNode& node, Agent& agent, FunctionRef<void()> call)
{
    const Ref<Agent> previous = node.FindCurrentAgent();
    const ScopeExit restore([&] { node.SetCurrentAgent(previous.Get()); });
    node.SetCurrentAgent(&agent);
    call();
}

} // namespace

void EventBehaviourContent::TriggerEvent(Agent& agent)
{
    if (_relatedNode) {
        _relatedNode->TriggerEventNode(agent);
    }
}

Agent* EventBehaviourContent::FindCurrentAgent() const
{
    return _relatedNode->FindCurrentAgent();
}

EventBehaviourNode::EventBehaviourNode(Handle<BehaviourTree> behaviourTree, Ref<EventBehaviourContent> content)
    : eventContent(std::move(content)), _behaviourTree(behaviourTree)
{
    eventContent->_relatedNode = this;
}

void EventBehaviourNode::TriggerEventNode(Agent& agent)
{
    _agentTriggered.Add(agent.id);
    RunAs(*this, agent, [this] { eventContent->Interupt(); });

    const Ref<AbstractBehaviourNode> running = _behaviourTree ? _behaviourTree->GetCurrentNode(agent) : nullptr;
    // An agent that is not inside the tree only keeps its mark, which takes effect when it next
    // reaches this node.
    if (running) {
        RunAs(*running, agent, [&running] { running->Interrupt(); });
        _behaviourTree->SetCurrentNode(agent, *this);
        RunAs(*this, agent, [this] { SetState(BehaviourState::IN_PROGRESS); });
    }
}

void EventBehaviourNode::Initialize()
{
    SetState(BehaviourState::INITIALIZE);
    // Handed over first, so that the content can read symbols in its own Initialize.
    eventContent->dataProxy = dataProxy;
    eventContent->Initialize();
    eventContent->BindEvent();
}

BehaviourState EventBehaviourNode::Update()
{
    return Become(State() == BehaviourState::INITIALIZE ? BehaviourState::IN_PROGRESS : ChildState());
}

AbstractBehaviourNode* EventBehaviourNode::NextNode()
{
    return At(Children(), _agentTriggered.Contains(CurrentAgent().id) ? 1 : 0).Get();
}

Ref<AbstractBehaviourNode> EventBehaviourNode::Clone() const
{
    // A content links back to a single node, so the copy needs its own. Its set of triggered
    // agents starts empty.
    return New<EventBehaviourNode>(_behaviourTree, eventContent->Clone());
}

void EventBehaviourNode::Interrupt()
{
    eventContent->Interupt();
}

void EventBehaviourNode::OnDispose()
{
    eventContent->Dispose();
    _behaviourTree.Reset();
}

} // namespace Quillon
