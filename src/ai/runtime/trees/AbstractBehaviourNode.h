#pragma once

#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"

namespace Quillon {

class BehaviourTree;

/// A node of a behaviour tree. One node serves every agent that runs the tree: the tree sets the current agent before
/// each call, and whatever differs between agents is kept per agent.
class AbstractBehaviourNode : public TreePiece
{
    DECLARE_TYPE(AbstractBehaviourNode, TreePiece);

public:
    using NodeList = std::vector<Ref<AbstractBehaviourNode>>;
    using DecoratorList = std::vector<Ref<AbstractBehaviourNodeDecorator>>;

    int id;

    // The file's "interupt", "terminate" and "ignore".
    bool interruptActivated = false;
    bool terminateActivated = false;
    bool ignoreActivated = false;

    /// The tree that last ran the node.
    Handle<BehaviourTree> currentBehaviourTree;

    AbstractBehaviourNode();

    /// Called when the walk enters the node.
    virtual void Initialize() = 0;

    /// Called right after Initialize and on each later visit. Returns the state.
    virtual BehaviourState Update() = 0;

    /// Where the walk goes while this node is in progress.
    virtual AbstractBehaviourNode* NextNode() = 0;

    /// A new node of the same class, without children, decorators, symbols or flags.
    virtual Ref<AbstractBehaviourNode> Clone() const;

    // A decorator's interruption calls InherentInterrupt and then Interrupt. A tree that stops or ends calls only the
    // hooks that an action has bound.
    virtual void Interrupt() {}
    virtual void InherentInterrupt() {}
    virtual void Terminate() {}
    virtual void InherentTerminate() {}

    /// Only actions fail through their input.
    void Fail() override {}
    bool HasFailed() const final { return State() == BehaviourState::FAILURE; }

    Agent* FindCurrentAgent() const final { return _currentAgent.Get(); }

    void SetCurrentAgent(Agent* agent)
    {
        if (_currentAgent != agent) {
            _currentAgent = agent;
            FindCurrentRow();
        }
    }

    /// The current agent's state. Throws for an agent that is not in the tree.
    BehaviourState State() const { return Row().state; }
    void SetState(BehaviourState state) { (_currentRow ? *_currentRow : AddCurrentRow()).state = state; }

    // These three reach every node beneath this one too.
    void InitializeAgent(const Agent& agent);
    void RemoveAgent(const Agent& agent);

    /// Takes the current agent back to INITIALIZE.
    void Reset();

    AbstractBehaviourNode* Parent() const { return _parent.Get(); }
    const NodeList& Children() const { return _children; }
    const DecoratorList& Decorators() const { return _decorators; }
    int IndexOf(const AbstractBehaviourNode& child) const;

    /// Gives the node a new proxy, unless it has one on that source.
    void UseRootSource(const Ref<RootSource>& rootSource);

    /// Both ignore a node that is a child already, and put a new one on this node's root source.
    void AddChild(const Ref<AbstractBehaviourNode>& child);
    void AddChildAtNodeIndex(const AbstractBehaviourNode& oldChild, const Ref<AbstractBehaviourNode>& newChild);

    /// Takes the child from its parent. It keeps its proxy.
    void Reparent(Ref<AbstractBehaviourNode> child);
    void RemoveChild(const AbstractBehaviourNode& child);
    void ReplaceChild(AbstractBehaviourNode& oldChild, const Ref<AbstractBehaviourNode>& newChild,
                      bool replaceChildren);

    /// Gives the decorator a new proxy on this node's root source.
    void AddDecorator(const Ref<AbstractBehaviourNodeDecorator>& decorator);
    void RemoveDecorator(const AbstractBehaviourNodeDecorator& decorator);

    /// Forgets all agents, here and beneath. The structure stays.
    void Dispose() final;

protected:
    static constexpr int NO_CHILD = -1;
    static constexpr int LOOP_NOT_READ = -1;

    /// What every node keeps for one agent. It is looked up only when the current agent changes.
    struct AgentRow
    {
        BehaviourState state = BehaviourState::INITIALIZE;
        /// The child that a composite is running.
        int childIndex = NO_CHILD;
        /// The runs that a composite still has to make after this one.
        int loopRepOption = LOOP_NOT_READ;
    };

    /// The current agent's. Good until an agent joins or leaves the tree, so keep none across a call out.
    AgentRow& Row() const
    {
        if (!_currentRow) [[unlikely]] {
            ThrowNoRow();
        }
        return *_currentRow;
    }

    /// Sets the state and returns it.
    BehaviourState Become(BehaviourState state)
    {
        SetState(state);
        return state;
    }

    bool IsFailedOrIgnored() const { return State() == BehaviourState::FAILURE || State() == BehaviourState::IGNORE; }

    /// Puts another node in this one's place, with its agents, data, flags, decorators and children.
    void ReplaceWith(const Ref<AbstractBehaviourNode>& successor);

    /// Also takes the agents that are no longer valid out of a set that was read.
    void CheckRead(SymbolType declaredType, Object* value) final;

private:
    friend class BehaviourTree;

    void FindCurrentRow() { _currentRow = _currentAgent ? _agentIdToRow.Find(_currentAgent->id) : nullptr; }
    AgentRow& AddCurrentRow();
    [[noreturn]] void ThrowNoRow() const;
    void InsertChild(int index, const Ref<AbstractBehaviourNode>& child);
    void CopyFlagsFrom(const AbstractBehaviourNode& other);

    Ref<Agent> _currentAgent;
    AgentRow* _currentRow = nullptr;
    AgentTable<AgentRow> _agentIdToRow;
    Handle<AbstractBehaviourNode> _parent;
    NodeList _children;
    DecoratorList _decorators;
};

} // namespace Quillon
