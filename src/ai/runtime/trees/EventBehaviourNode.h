#pragma once

#include "ai/runtime/trees/CompositeNodes.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

class EventBehaviourNode;

/// Listens for an event on behalf of an EventBehaviourNode, whose symbols and current agent it shares.
class EventBehaviourContent : public IBehaviourDataProxy
{
    DECLARE_TYPE(EventBehaviourContent, IBehaviourDataProxy);

public:
    /// Both are called each time an agent enters the node.
    virtual void Initialize() = 0;
    virtual void BindEvent() = 0;

    /// Called when the event has fired or the node is interrupted.
    virtual void Interupt() = 0;
    virtual Ref<EventBehaviourContent> Clone() const { return GetType().Create<EventBehaviourContent>(); }

    void TriggerEvent(Agent& agent);
    Agent* FindCurrentAgent() const final;

private:
    friend class EventBehaviourNode;

    Handle<EventBehaviourNode> _relatedNode;
};

/// Runs its first child for an agent until the event has fired for that agent, and its second child ever after.
class EventBehaviourNode final : public CompositeBehaviourNode
{
    DECLARE_TYPE(EventBehaviourNode, CompositeBehaviourNode);

public:
    const Ref<EventBehaviourContent> eventContent;

    EventBehaviourNode(Handle<BehaviourTree> behaviourTree, Ref<EventBehaviourContent> content);

    /// Interrupts the node that the agent is in, and has its next walk resume here.
    void TriggerEventNode(Agent& agent);

    void Initialize() override;
    BehaviourState Update() override;
    AbstractBehaviourNode* NextNode() override;
    Ref<AbstractBehaviourNode> Clone() const override;
    void Interrupt() override;

private:
    void OnDispose() override;

    Handle<BehaviourTree> _behaviourTree;
    OrderedSet<AgentId> _agentTriggered;
};

} // namespace Quillon
