/*
 * Keeps the tree's structure and one row of state per agent in each node. Initialising, removing,
 * resetting and disposing run down through the children, while attaching, replacing and
 * reparenting keep the child lists and parent handles in step. The row of the current agent is
 * cached as a pointer into the node's table, so code here that changes the table or the agent
 * looks the row up again. A node gets its data proxy when it is attached, and decorators and
 * children can be added only after that.
 */
#include "ai/runtime/trees/AbstractBehaviourNode.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/agents/AgentSet.h"

#include <fmt/format.h>

namespace Quillon {

// The counter's number holds until the parser or ReplaceWith writes another over it.
AbstractBehaviourNode::AbstractBehaviourNode() : id(static_cast<int>(IdCounter<AbstractBehaviourNode>::Next())) {}

// Goes by the run-time type, so a call through a base reference still creates the derived class.
Ref<AbstractBehaviourNode> AbstractBehaviourNode::Clone() const
{
    return GetType().Create<AbstractBehaviourNode>();
}

void AbstractBehaviourNode::InitializeAgent(const Agent& agent)
{
    AgentRow& row = _agentIdToRow.GetOrAdd(agent.id);
    row.state = BehaviourState::INITIALIZE;
    row.loopRepOption = LOOP_NOT_READ;
    // Adding a row may move the others, so the cached pointer is found again even if another agent
    // is current.
    FindCurrentRow();
    for (const Ref<AbstractBehaviourNode>& child : _children) {
        child->InitializeAgent(agent);
    }
}

void AbstractBehaviourNode::RemoveAgent(const Agent& agent)
{
    _agentIdToRow.Remove(agent.id);
    // If the removed agent is the current one, the cached row becomes null, and State throws
    // instead of reading a removed row.
    FindCurrentRow();
    for (const Ref<AbstractBehaviourNode>& child : _children) {
        child->RemoveAgent(agent);
    }
}

void AbstractBehaviourNode::Reset()
{
    // Comes before Row, because SetState adds a missing row and Row would throw without one.
    SetState(BehaviourState::INITIALIZE);
    Row().loopRepOption = LOOP_NOT_READ;
    for (const Ref<AbstractBehaviourNode>& child : _children) {
        child->SetCurrentAgent(_currentAgent.Get());
        child->Reset();
    }
}

int AbstractBehaviourNode::IndexOf(const AbstractBehaviourNode& child) const
{
    return Base::IndexOf(_children, &child);
}

void AbstractBehaviourNode::UseRootSource(const Ref<RootSource>& rootSource)
{
    // Keeping a proxy that is already on the source keeps the symbols in it. CopyNode relies on
    // this: it fills the copy's proxy first and calls AddChild afterwards.
    if (!dataProxy || dataProxy->rootData != rootSource) {
        dataProxy = New<BehaviourDataProxy>(rootSource);
    }
}

void AbstractBehaviourNode::AddChild(const Ref<AbstractBehaviourNode>& child)
{
    InsertChild(Count(_children), child);
}

void AbstractBehaviourNode::AddChildAtNodeIndex(const AbstractBehaviourNode& oldChild,
                                                const Ref<AbstractBehaviourNode>& newChild)
{
    // The new child takes the old one's place and moves it on by one: putting N at B in A, B, C
    // gives A, N, B, C.
    InsertChild(IndexOf(oldChild), newChild);
}

// Taking the child by value keeps it alive while its old parent drops its own reference.
void AbstractBehaviourNode::Reparent(Ref<AbstractBehaviourNode> child)
{
    if (child->_parent) {
        child->_parent->RemoveChild(*child);
    }
    child->_parent = this;
    _children.push_back(std::move(child));
}

void AbstractBehaviourNode::RemoveChild(const AbstractBehaviourNode& child)
{
    RemoveFirst(_children, &child);
}

void AbstractBehaviourNode::ReplaceChild(AbstractBehaviourNode& oldChild, const Ref<AbstractBehaviourNode>& newChild,
                                         bool replaceChildren)
{
    // Holds the old node to the end of the call, since the list may have had the last reference to
    // it and its children are still to be read.
    const Ref<AbstractBehaviourNode> replaced = std::exchange(At(_children, IndexOf(oldChild)), newChild);
    newChild->_parent = this;
    if (replaceChildren) {
        newChild->_children = replaced->_children;
        for (const Ref<AbstractBehaviourNode>& child : newChild->_children) {
            child->_parent = newChild;
        }
    }
}

void AbstractBehaviourNode::AddDecorator(const Ref<AbstractBehaviourNodeDecorator>& decorator)
{
    decorator->node = this;
    decorator->dataProxy = New<BehaviourDataProxy>(dataProxy->rootData);
    _decorators.push_back(decorator);
}

void AbstractBehaviourNode::RemoveDecorator(const AbstractBehaviourNodeDecorator& decorator)
{
    RemoveFirst(_decorators, &decorator);
}

void AbstractBehaviourNode::Dispose()
{
    Super::Dispose();
    // Clears the cached row before the table that it points into is emptied.
    SetCurrentAgent(nullptr);
    _agentIdToRow.Clear();
    for (const Ref<AbstractBehaviourNode>& child : _children) {
        child->Dispose();
    }
    for (const Ref<AbstractBehaviourNodeDecorator>& decorator : _decorators) {
        decorator->Dispose();
    }
}

void AbstractBehaviourNode::ReplaceWith(const Ref<AbstractBehaviourNode>& successor)
{
    successor->id = id;
    successor->CopyFlagsFrom(*this);
    successor->dataProxy = dataProxy;
    // The successor's own cached row would point into its former table, hence the new lookup on
    // the next line.
    successor->_agentIdToRow = _agentIdToRow;
    successor->FindCurrentRow();
    successor->_decorators = std::exchange(_decorators, {});
    for (const Ref<AbstractBehaviourNodeDecorator>& decorator : successor->_decorators) {
        decorator->node = successor;
    }
    // Must stay last: the parent may hold the only reference to this node. The node needs a
    // parent, as the swap is made in the parent's list.
    _parent->ReplaceChild(*this, successor, true);
}

void AbstractBehaviourNode::CheckRead(SymbolType declaredType, Object* value)
{
    if (auto* agents = declaredType == SymbolType::AGENT_SET ? Cast<AgentSet>(value) : nullptr) {
        agents->RemoveAll([](const Ref<Agent>& agent) { return !agent || !agent->IsValid(); });
    } else {
        Super::CheckRead(declaredType, value);
    }
}

// Reached from SetState when the current agent has no row yet, so writing a state adds the agent
// while reading one throws.
AbstractBehaviourNode::AgentRow& AbstractBehaviourNode::AddCurrentRow()
{
    _currentRow = &_agentIdToRow.GetOrAdd(CurrentAgent().id);
    return *_currentRow;
}

void AbstractBehaviourNode::ThrowNoRow() const
{
    throw KeyNotFoundError(fmt::format("{} has no state for agent {}", TypeName(), CurrentAgent().id));
}

void AbstractBehaviourNode::InsertChild(int index, const Ref<AbstractBehaviourNode>& child)
{
    // A second insertion changes nothing, not even the position.
    if (Contains(_children, child)) {
        return;
    }
    child->UseRootSource(dataProxy->rootData);
    InsertAt(_children, index, child);
    child->_parent = this;
}

void AbstractBehaviourNode::CopyFlagsFrom(const AbstractBehaviourNode& other)
{
    interruptActivated = other.interruptActivated;
    terminateActivated = other.terminateActivated;
    ignoreActivated = other.ignoreActivated;
}

} // namespace Quillon
