#pragma once

#include "ai/runtime/trees/AbstractBehaviourNode.h"

namespace Quillon {

/// Makes the composite that it decorates run again after each success, as many more times as its int parameter says.
class LoopBehaviourNodeDecorator : public AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(LoopBehaviourNodeDecorator, AbstractBehaviourNodeDecorator);
};

/// A node that runs one of its children at a time. The walk updates it once after Initialize, and again each time that
/// child has ended.
class CompositeBehaviourNode : public AbstractBehaviourNode
{
    DECLARE_TYPE(CompositeBehaviourNode, AbstractBehaviourNode);

public:
    AbstractBehaviourNode* NextNode() override { return At(Children(), Row().childIndex).Get(); }

protected:
    /// The current agent's state in the child that it is running.
    BehaviourState ChildState();

    /// Starts the chosen child, and afterwards takes its state.
    BehaviourState FollowChild();

    /// Reads the loop decorator, unless the agent is in the middle of its repeats.
    void ReadLoop();

    /// Goes back to INITIALIZE while repeats are left, so that the parent picks this node again.
    BehaviourState SucceedOrRepeat();
};

/// Tries its children in order until one succeeds.
class SelectorBehaviourNode : public CompositeBehaviourNode
{
    DECLARE_TYPE(SelectorBehaviourNode, CompositeBehaviourNode);

public:
    void Initialize() override;
    BehaviourState Update() override;

protected:
    /// Moves on from a child that has ended, and returns its state; INITIALIZE while none has.
    BehaviourState Advance();
    bool HasChildLeft() const { return Row().childIndex < Count(Children()); }
};

/// Runs its children in order until one fails.
class SequenceBehaviourNode final : public SelectorBehaviourNode
{
    DECLARE_TYPE(SequenceBehaviourNode, SelectorBehaviourNode);

public:
    BehaviourState Update() override;
};

/// Runs all its children in order, and succeeds whatever they do.
class ListBehaviourNode final : public SelectorBehaviourNode
{
    DECLARE_TYPE(ListBehaviourNode, SelectorBehaviourNode);

public:
    BehaviourState Update() override;
};

/// Runs one child, drawn anew on every entry.
class RandomBehaviourNode final : public CompositeBehaviourNode
{
    DECLARE_TYPE(RandomBehaviourNode, CompositeBehaviourNode);

public:
    void Initialize() override;
    BehaviourState Update() override;
};

/// Fails when its one child succeeds, and otherwise succeeds.
class NotBehaviourNode final : public CompositeBehaviourNode
{
    DECLARE_TYPE(NotBehaviourNode, CompositeBehaviourNode);

public:
    void Initialize() override;
    BehaviourState Update() override;
};

} // namespace Quillon
