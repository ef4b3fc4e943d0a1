#pragma once

#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/state-machines/AbstractFSMAction.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"
#include "base/containers/OrderedSet.h"
#include "base/json/Json.h"

namespace Quillon {

class LocomotionModule;

/// One loaded state machine, shared by all agents that run it: states that hold actions, and transitions that hold
/// connections. A piece whose name is not registered yet is put in its place as soon as it is.
class FSMGraph final : public Object
{
public:
    using State = GraphNode<AbstractFSMAction>;

    const Ref<Graph<AbstractFSMAction>> graph = New<Graph<AbstractFSMAction>>(true);
    Ref<RootSource> rootSource = New<RootSource>();
    OrderedSet<std::string> tags;

    /// An agent runs at most one machine of each layer.
    int layer = 0;

    explicit FSMGraph(std::string name) { graph->name = std::move(name); }

    static Ref<AbstractFSMConnection> ConnectionOf(const State::Edge& edge)
    {
        return static_cast<AbstractFSMConnection*>(edge.content.GetObject());
    }

    // Building from names, as a file does. `id` is the file's key for the state, and flavours are the file's entries.
    Ref<State> AddNodeWithoutParams(int id, const std::string& action, SymbolList nodeSymbols);
    void SetNodeParametersAndOutputs(State& graphNode, SymbolList parameters, SymbolList outputs,
                                     const Json::Array& flavours);
    Ref<State> AddNode(int id, const std::string& action, SymbolList parameters, SymbolList outputs,
                       SymbolList nodeSymbols, const Json::Array& flavours);
    void BindNode(int startNodeKey, int endNodeKey, const std::string& link, SymbolList parameters, SymbolList outputs,
                  SymbolList edgeSymbols);

    // Building from ready pieces.
    void AddNodeWithoutParams(State& graphNode, SymbolList nodeSymbols);
    void SetNodeParametersAndOutputs(State& graphNode, SymbolList parameters, SymbolList outputs,
                                     const AbstractFSMAction::Flavours& flavours);
    void AddNode(State& graphNode, SymbolList parameters, SymbolList outputs, SymbolList nodeSymbols,
                 const AbstractFSMAction::Flavours& flavours);
    void BindNode(State& startNode, State& endNode, const Ref<AbstractFSMConnection>& edgeContent);

    /// Gives the agent its data: the file's symbols, "ME", and "ME.position" and its like, which follow its moves.
    void InitializeAgent(Agent& agent);
    void ReleaseAgent(const Agent& agent);

    /// Forgets all agents. The machine can be run again afterwards.
    void Dispose();

private:
    struct WaitingFlavour
    {
        Ref<State> state;
        Json entry;
    };

    struct WaitingEdge
    {
        Ref<State> start;
        Ref<State> end;
    };

    static void AttachFlavour(State& graphNode, const AbstractFSMFlavour& prototype, const Json& entry);

    void ListenForMissingNames();
    void OnActionAdded(const std::string& key, int registeredId);
    void OnFlavourAdded(const std::string& key, int registeredId);
    void OnConnectionAdded(const std::string& key, int registeredId);
    void DeclareAgentSymbols();
    void OnMoved(LocomotionModule& locomotion);

    OrderedMap<int, Ref<State>> _nodeKeyToState;
    OrderedMap<std::string, std::vector<Ref<State>>> _waitingNodes;
    OrderedMap<std::string, std::vector<WaitingFlavour>> _waitingFlavour;
    OrderedMap<std::string, std::vector<WaitingEdge>> _waitingEdges;
};

} // namespace Quillon
