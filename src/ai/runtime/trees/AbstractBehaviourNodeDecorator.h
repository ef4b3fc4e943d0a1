#pragma once

#include "ai/runtime/trees/BehaviourState.h"
#include "ai/runtime/trees/TreePiece.h"

namespace Quillon {

class AbstractBehaviourNode;

/// Watches one node, and may end it. It is asked only when the walk visits that node, so a decorator on a composite
/// does not interrupt a leaf that is running beneath it.
class AbstractBehaviourNodeDecorator : public TreePiece
{
    DECLARE_TYPE(AbstractBehaviourNodeDecorator, TreePiece);

public:
    Handle<AbstractBehaviourNode> node;

    /// The state that an interrupted node takes.
    BehaviourState interruptState = BehaviourState::SUCCESS;

    /// Called each time the node is entered, before it starts.
    virtual void Initialize() {}

    /// Asked on entry, and before each update of the node.
    virtual bool IsInterrupt() { return false; }

    /// A new decorator of the same class, with nothing copied.
    virtual Ref<AbstractBehaviourNodeDecorator> Clone() const;

    Agent* FindCurrentAgent() const final;
    void Fail() final;
    bool HasFailed() const final;
};

} // namespace Quillon
