#pragma once

#include "ai/runtime/state-machines/FSMGraph.h"

namespace Quillon {

class FsmModule;

/// One of an agent's places for a running state machine, and the cycle that takes it through its states. Any hook may
/// stop or replace the machine, and the rest of the cycle is then left out.
class FsmLayer final : public Object
{
public:
    /// False also while the machine is paused.
    bool running = false;

    // What arrived while the current machine was locked.
    bool stopWhenUnlock = false;
    std::optional<std::string> nextGraph;

    /// All three are empty while no machine is on the layer.
    const Ref<FSMGraph>& CurrentGraph() const { return _currentGraph; }
    const std::string& CurrentGraphKey() const { return _currentGraphKey; }
    const Ref<FSMGraph::State>& CurrentNode() const { return _currentNode; }

    /// The start state is entered at the next Advance.
    void Start(std::string key, const Ref<FSMGraph>& graph);

    /// Interrupts the current state for the agent, if there is one.
    void Stop(Agent* agent);
    void SetPaused(Agent* agent, bool isPaused);

    /// Forgets the machine without telling its state.
    void Dispose();

    /// One tick for the module's owner. True when the state asks for the machine to be stopped.
    bool Advance(FsmModule& module, float deltaTime);

private:
    class Cycle;

    Ref<FSMGraph> _currentGraph;
    std::string _currentGraphKey;
    Ref<FSMGraph::State> _currentNode;
    Ref<FSMGraph::State> _nextNode;
    /// Changes with every start and stop.
    int _runId = 0;
    /// The running sum of the weights, for each transition of the current state. Kept for its memory.
    std::vector<float> _scores;
};

} // namespace Quillon
