#pragma once

#include "ai/runtime/trees/AbstractBehaviourNode.h"
#include "base/containers/OrderedSet.h"

#include <array>

namespace Quillon {

class ArchetypeRule;

/// What a tree tells its actions of one agent's run. Each inherent event comes just before its plain one.
enum class TreeEvent
{
    INHERENT_INTERRUPTED,
    INTERRUPTED,
    INHERENT_TERMINATED,
    TERMINATED
};

/// One loaded tree, shared by all agents that run it. For each it keeps a cursor: a walk goes on from there until it
/// reaches a leaf that is still in progress. A tree whose root has finished starts again at the next walk.
class BehaviourTree final : public Object
{
public:
    std::string id;
    OrderedSet<std::string> tags;
    const Ref<RootSource> rootSource = New<RootSource>();

    /// The rule under which the tree was last started, for whichever agent.
    Ref<ArchetypeRule> currentArchetypeRule;

    const Ref<AbstractBehaviourNode>& Root() const { return _root; }

    /// Puts the node on this tree's root source. Add its children afterwards.
    void SetRoot(const Ref<AbstractBehaviourNode>& node);

    /// A copy of all nodes for a tree that includes this one. That tree gains the symbols whose names it lacks. The
    /// root's flags and decorators are left behind, because the including file gives its own.
    Ref<AbstractBehaviourNode> CopyHierarchy(const Ref<RootSource>& mainTreeRootSource) const;

    /// Registers the agent, or takes it back to the start. The values that it has written stay.
    void InitializeAgent(Agent& agent);

    /// One walk. Does nothing for an agent that is not registered.
    void Update(Agent& agent);

    /// Interrupts an agent that is inside the tree, and terminates one that is between two runs.
    void StopBehaviourTree(Agent& agent);
    void Interupt(Agent& agent);
    void Terminate(Agent& agent);
    void Reset(Agent& agent) { Interupt(agent); }

    /// Takes effect at the end of the agent's next walk, or when it is next initialised.
    void RemoveAgent(const Agent& agent);
    void RemoveAgentFinished(const Agent& agent);

    /// Empty while the agent is not inside the tree.
    Ref<AbstractBehaviourNode> GetCurrentNode(const Agent& agent) const;
    void SetCurrentNode(const Agent& agent, AbstractBehaviourNode& node);

    /// Interrupts an agent that is inside the tree, and has its next walk begin at the node.
    void EventTriggeredHandler(Agent& agent, AbstractBehaviourNode& node);

    /// Null for an agent that the tree has never known.
    Signal<Agent&>* FindSignal(const Agent& agent, TreeEvent event) const;

    /// Forgets all agents. The tree can be run again afterwards.
    void Dispose();

private:
    struct AgentRun final : Object
    {
        Signal<Agent&>& SignalOf(TreeEvent event) { return signals[static_cast<size_t>(event)]; }
        void DropListeners();

        Ref<AbstractBehaviourNode> cursor;
        std::array<Signal<Agent&>, static_cast<size_t>(TreeEvent::TERMINATED) + 1> signals;
        bool isRegistered = false;
        bool isRemovalPending = false;
    };

    enum class Visited
    {
        UPDATED,
        INTERRUPTED
    };

    static Ref<AbstractBehaviourNode> CopyNode(const AbstractBehaviourNode& node, const Ref<RootSource>& source);
    static void SetCurrentAgentBeneath(AbstractBehaviourNode& node, Agent& agent);

    /// Empty for an agent that is not registered.
    Ref<AgentRun> FindRun(const Agent& agent) const;
    void Restart(AgentRun& run, Agent& agent);
    void Stop(Agent& agent, TreeEvent inherentEvent, TreeEvent plainEvent);
    Ref<AbstractBehaviourNode> Walk(AgentRun& run, Agent& agent);
    Visited Visit(AbstractBehaviourNode& node, AgentRun& run);

    Ref<AbstractBehaviourNode> _root;
    AgentTable<Ref<AgentRun>> _agentIdToRun;
    Ref<Agent> _walkingAgent;
};

} // namespace Quillon
