/*
 * Swaps placeholders for real nodes and decorators once their key is registered. Each placeholder
 * listens to its provider from construction, so a clone listens for itself, and stops listening
 * just before it is replaced.
 */
#include "ai/runtime/trees/PlaceholderNodes.h"

#include "ai/foundation/registries/Provider.h"

namespace Quillon {

WaitDataActionNode::WaitDataActionNode(std::string key) : waitingActionKey(std::move(key))
{
    Provider<ActionBehaviourNode>::Instance().eltAdded.Bind({this, &WaitDataActionNode::OnActionAdded});
}

void WaitDataActionNode::OnActionAdded(const std::string& key, int registeredId)
{
    // A placeholder without a parent returns here still bound, so it can react to a later signal.
    if (registeredId != IProvider::NO_ID || key != waitingActionKey || !Parent()) {
        return;
    }
    auto& actions = Provider<ActionBehaviourNode>::Instance();
    actions.eltAdded.Unbind({this, &WaitDataActionNode::OnActionAdded});
    // Comes last, because this node gives up its place in the tree here.
    ReplaceWith(actions.Get(key)->Clone());
}

WaitDataBehaviourNodeDecorator::WaitDataBehaviourNodeDecorator(std::string key) : decoratorKey(std::move(key))
{
    auto& decorators = Provider<AbstractBehaviourNodeDecorator>::Instance();
    decorators.eltAdded.Bind({this, &WaitDataBehaviourNodeDecorator::OnDecoratorAdded});
}

Ref<AbstractBehaviourNodeDecorator> WaitDataBehaviourNodeDecorator::Clone() const
{
    return New<WaitDataBehaviourNodeDecorator>(decoratorKey);
}

void WaitDataBehaviourNodeDecorator::OnDecoratorAdded(const std::string& key, int registeredId)
{
    if (registeredId != IProvider::NO_ID || key != decoratorKey || !node) {
        return;
    }
    auto& decorators = Provider<AbstractBehaviourNodeDecorator>::Instance();
    decorators.eltAdded.Unbind({this, &WaitDataBehaviourNodeDecorator::OnDecoratorAdded});

    const Ref<AbstractBehaviourNodeDecorator> successor = decorators.Get(key)->Clone();
    node->AddDecorator(successor);
    // Copied after AddDecorator, so the placeholder's own values stand whatever adding has set.
    successor->dataProxy = dataProxy;
    successor->interruptState = interruptState;
    // Removal comes last, since the node's list may hold the last reference to this object, whose
    // members are read above.
    node->RemoveDecorator(*this);
}

} // namespace Quillon
