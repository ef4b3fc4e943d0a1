/*
 * Steps composites through their children, with the child index and repeat count kept in Row().
 * Initialize sets the starting state, the first Update starts a child without asking for its
 * state, and later ones read that state to move on, end or repeat. Selector, sequence and list
 * share Advance and differ in which child result ends them.
 */
#include "ai/runtime/trees/CompositeNodes.h"

#include "base/math/Random.h"
#include "base/object/Global.h"

namespace Quillon {

using enum BehaviourState;

BehaviourState CompositeBehaviourNode::ChildState()
{
    // State() answers for the node's current agent, so the child is given this node's agent first.
    AbstractBehaviourNode& child = *NextNode();
    child.SetCurrentAgent(FindCurrentAgent());
    return child.State();
}

BehaviourState CompositeBehaviourNode::FollowChild()
{
    if (IsFailedOrIgnored()) {
        return State();
    }
    return Become(State() == INITIALIZE ? IN_PROGRESS : ChildState());
}

void CompositeBehaviourNode::ReadLoop()
{
    if (Row().loopRepOption != LOOP_NOT_READ) {
        return;
    }
    for (const Ref<AbstractBehaviourNodeDecorator>& decorator : Decorators()) {
        if (Cast<LoopBehaviourNodeDecorator>(decorator)) {
            Row().loopRepOption = decorator->Parameter<int>(0);
        }
    }
}

// With a loop parameter of 2, the first success stores 1, the second stores 0 and the third ends
// in SUCCESS. The exchange leaves LOOP_NOT_READ behind, so that the next entry reads the decorator
// afresh.
BehaviourState CompositeBehaviourNode::SucceedOrRepeat()
{
    const int repeatsLeft = std::exchange(Row().loopRepOption, LOOP_NOT_READ);
    if (repeatsLeft < 1) {
        return Become(SUCCESS);
    }
    Reset();
    Row().loopRepOption = repeatsLeft - 1;
    return INITIALIZE;
}

void SelectorBehaviourNode::Initialize()
{
    ReadLoop();
    SetState(INITIALIZE);
    Row().childIndex = 0;
}

BehaviourState SelectorBehaviourNode::Update()
{
    if (IsFailedOrIgnored()) {
        return State();
    }
    if (Advance() == SUCCESS) {
        return SucceedOrRepeat();
    }
    return Become(HasChildLeft() ? IN_PROGRESS : FAILURE);
}

BehaviourState SelectorBehaviourNode::Advance()
{
    // A child that is back at INITIALIZE has repeats left, so the index stays on it.
    const BehaviourState childState = State() == INITIALIZE ? INITIALIZE : ChildState();
    if (childState != INITIALIZE) {
        ++Row().childIndex;
    }
    return childState;
}

BehaviourState SequenceBehaviourNode::Update()
{
    if (IsFailedOrIgnored()) {
        return State();
    }
    if (Advance() == FAILURE) {
        return Become(FAILURE);
    }
    return HasChildLeft() ? Become(IN_PROGRESS) : SucceedOrRepeat();
}

BehaviourState ListBehaviourNode::Update()
{
    if (IsFailedOrIgnored()) {
        return State();
    }
    Advance();
    return HasChildLeft() ? Become(IN_PROGRESS) : SucceedOrRepeat();
}

void RandomBehaviourNode::Initialize()
{
    ReadLoop();
    // Without children the node fails here, and FollowChild then returns before it looks one up.
    SetState(Children().empty() ? FAILURE : INITIALIZE);
    Row().childIndex = Global<Random>().Range(0, Count(Children()));
}

BehaviourState RandomBehaviourNode::Update()
{
    return FollowChild() == SUCCESS ? SucceedOrRepeat() : State();
}

void NotBehaviourNode::Initialize()
{
    ReadLoop();
    SetState(INITIALIZE);
    Row().childIndex = 0;
}

BehaviourState NotBehaviourNode::Update()
{
    if (State() == INITIALIZE) {
        return Become(IN_PROGRESS);
    }
    // A node that has itself failed or is ignored counts as a failed child, and so succeeds.
    switch (IsFailedOrIgnored() ? FAILURE : ChildState()) {
    case SUCCESS:
        return Become(FAILURE);
    case FAILURE:
    case IGNORE:
        return SucceedOrRepeat();
    default:
        return Become(IN_PROGRESS);
    }
}

} // namespace Quillon
