/*
 * Answers a decorator's questions about its agent and its failure from the node that it watches,
 * so AddDecorator must have set that node before the decorator is asked.
 */
#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"

#include "ai/runtime/trees/AbstractBehaviourNode.h"

namespace Quillon {

Ref<AbstractBehaviourNodeDecorator> AbstractBehaviourNodeDecorator::Clone() const
{
    return GetType().Create<AbstractBehaviourNodeDecorator>();
}

Agent* AbstractBehaviourNodeDecorator::FindCurrentAgent() const
{
    return node->FindCurrentAgent();
}

void AbstractBehaviourNodeDecorator::Fail()
{
    node->SetState(BehaviourState::FAILURE);
}

bool AbstractBehaviourNodeDecorator::HasFailed() const
{
    return node->HasFailed();
}

} // namespace Quillon
