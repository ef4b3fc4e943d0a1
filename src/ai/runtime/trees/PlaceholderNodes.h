#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

/// Stands for an action that no catalogue has registered. It fails until one does, and then gives way to the real node,
/// unless it is the root of its tree.
class WaitDataActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(WaitDataActionNode, ActionBehaviourNode);

public:
    const std::string waitingActionKey;

    explicit WaitDataActionNode(std::string key);

    Ref<AbstractBehaviourNode> Clone() const override { return New<WaitDataActionNode>(waitingActionKey); }

private:
    void Start() override { Fail(); }
    void OnActionAdded(const std::string& key, int registeredId);
};

/// Stands for a decorator that no catalogue has registered. It never interrupts, and the real decorator joins the end
/// of the node's list.
class WaitDataBehaviourNodeDecorator final : public AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(WaitDataBehaviourNodeDecorator, AbstractBehaviourNodeDecorator);

public:
    const std::string decoratorKey;

    explicit WaitDataBehaviourNodeDecorator(std::string key);

    Ref<AbstractBehaviourNodeDecorator> Clone() const override;

private:
    void OnDecoratorAdded(const std::string& key, int registeredId);
};

} // namespace Quillon
