/*
 * Builds a state machine from actions, flavours and connections given by name, and keeps the
 * symbols that describe each agent in it. A registered name yields a clone of its prototype. For
 * an unknown one, an empty action or connection stands in, or the flavour is set aside, and the
 * place waits under that name until the provider announces it. States must be added before the
 * transitions between them. InitializeAgent and OnMoved write an agent's pose and speeds to
 * rootSource, on which the proxies of states, connections and flavours are built.
 */
#include "ai/runtime/state-machines/FSMGraph.h"

#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/symbols/SymbolParser.h"
#include "base/json/JsonConversions.h"

namespace Quillon {

namespace {

constexpr const char* POSITION = "ME.position";
constexpr const char* DIRECTION = "ME.direction";
constexpr const char* ORIENTATION = "ME.orientation";
constexpr const char* ROTATION = "ME.rotation";
constexpr const char* SPEED = "ME.speed";
constexpr const char* MAX_SPEED = "ME.maxSpeed";
constexpr const char* TARGET_SPEED = "ME.targetSpeed";
constexpr const char* ANGULAR_SPEED = "ME.angularSpeed";

/// Removes and returns what waits for the key.
template <class T>
std::vector<T> TakeWaiting(OrderedMap<std::string, std::vector<T>>& waiting, const std::string& key)
{
    std::vector<T> taken = waiting.GetOr(key, {});
    // Removed before the caller works through the copy, so that ListenForMissingNames afterwards
    // counts only the names still missing.
    waiting.Remove(key);
    return taken;
}

void WriteSpeeds(DataContainer& data, const Engine& engine)
{
    data.Set<float>(SPEED, engine.speed);
    data.Set<float>(MAX_SPEED, engine.maxSpeed);
    data.Set<float>(ANGULAR_SPEED, engine.angularSpeed);
}

void WritePose(DataContainer& data, const Actor& actor)
{
    data.Set<Vector3>(POSITION, actor.position);
    data.Set<Vector3>(DIRECTION, actor.Direction());
    data.Set<Quaternion>(ORIENTATION, actor.Orientation());
}

} // namespace

Ref<FSMGraph::State> FSMGraph::AddNodeWithoutParams(int id, const std::string& action, SymbolList nodeSymbols)
{
    const Ref<AbstractFSMAction> prototype = Provider<AbstractFSMAction>::Instance().Get(action);
    // Each state gets a clone of its own, since the data proxy, the flavours and the progress of
    // agents live in the action.
    const auto state = New<State>(prototype ? prototype->Clone() : New<EmptyFsmAction>());
    AddNodeWithoutParams(*state, std::move(nodeSymbols));
    _nodeKeyToState.Set(id, state);
    if (!prototype) {
        // The state waits, not its action. Only its content is replaced later, so transitions
        // bound to the state meanwhile stay valid.
        _waitingNodes.GetOrAdd(action).push_back(state);
        ListenForMissingNames();
    }
    return state;
}

void FSMGraph::SetNodeParametersAndOutputs(State& graphNode, SymbolList parameters, SymbolList outputs,
                                           const Json::Array& flavours)
{
    // The empty Flavours list selects the overload that takes finished flavours, which sets the
    // symbols and attaches none. The entries are handled one by one below.
    SetNodeParametersAndOutputs(graphNode, std::move(parameters), std::move(outputs), AbstractFSMAction::Flavours());
    for (const Json& entry : flavours) {
        const auto name = ConvertTo<std::string>(entry.At("name"));
        if (const Ref<AbstractFSMFlavour> prototype = Provider<AbstractFSMFlavour>::Instance().Get(name)) {
            AttachFlavour(graphNode, *prototype, entry);
        } else {
            // The entry is kept because its symbols can be read only into a real flavour. A
            // flavour that waits is appended later, so it may run after ones that follow it in the
            // list.
            _waitingFlavour.GetOrAdd(name).push_back({&graphNode, entry});
            ListenForMissingNames();
        }
    }
}

Ref<FSMGraph::State> FSMGraph::AddNode(int id, const std::string& action, SymbolList parameters, SymbolList outputs,
                                       SymbolList nodeSymbols, const Json::Array& flavours)
{
    const Ref<State> state = AddNodeWithoutParams(id, action, std::move(nodeSymbols));
    SetNodeParametersAndOutputs(*state, std::move(parameters), std::move(outputs), flavours);
    return state;
}

void FSMGraph::BindNode(int startNodeKey, int endNodeKey, const std::string& link, SymbolList parameters,
                        SymbolList outputs, SymbolList edgeSymbols)
{
    // Both ids must already have been given to AddNodeWithoutParams or AddNode.
    const Ref<State> start = _nodeKeyToState.At(startNodeKey);
    const Ref<State> end = _nodeKeyToState.At(endNodeKey);
    const Ref<AbstractFSMConnection> prototype = Provider<AbstractFSMConnection>::Instance().Get(link);
    const Ref<AbstractFSMConnection> connection = prototype ? prototype->Clone() : New<EmptyFSMEdge>();
    // Must come first, because this overload creates the data proxy that the next lines fill.
    BindNode(*start, *end, connection);
    connection->dataProxy->parameters = std::move(parameters);
    connection->dataProxy->outputs = std::move(outputs);
    connection->dataProxy->SetInternalSymbols(std::move(edgeSymbols));
    if (!prototype) {
        // The pair of states is enough to find the edge again when the name is registered.
        _waitingEdges.GetOrAdd(link).push_back({start, end});
        ListenForMissingNames();
    }
}

void FSMGraph::AddNodeWithoutParams(State& graphNode, SymbolList nodeSymbols)
{
    // Replaces any proxy the action had, so parameters, outputs and flavours may be set only after
    // this.
    graphNode.content->dataProxy = New<BehaviourDataProxy>(rootSource);
    graphNode.content->dataProxy->SetInternalSymbols(std::move(nodeSymbols));
    graph->AddNode(&graphNode);
}

void FSMGraph::SetNodeParametersAndOutputs(State& graphNode, SymbolList parameters, SymbolList outputs,
                                           const AbstractFSMAction::Flavours& flavours)
{
    graphNode.content->dataProxy->parameters = std::move(parameters);
    graphNode.content->dataProxy->outputs = std::move(outputs);
    for (const Ref<AbstractFSMFlavour>& flavour : flavours) {
        graphNode.content->AddPreUpdateFlavour(flavour);
    }
}

void FSMGraph::AddNode(State& graphNode, SymbolList parameters, SymbolList outputs, SymbolList nodeSymbols,
                       const AbstractFSMAction::Flavours& flavours)
{
    AddNodeWithoutParams(graphNode, std::move(nodeSymbols));
    SetNodeParametersAndOutputs(graphNode, std::move(parameters), std::move(outputs), flavours);
}

void FSMGraph::BindNode(State& startNode, State& endNode, const Ref<AbstractFSMConnection>& edgeContent)
{
    graph->BindNodes(&startNode, &endNode, 1.0f, edgeContent);
    edgeContent->dataProxy = New<BehaviourDataProxy>(rootSource);
}

void FSMGraph::InitializeAgent(Agent& agent)
{
    // The symbols are declared before any values are written for the agent.
    DeclareAgentSymbols();
    for (const Ref<State>& state : graph->PresentNodes()) {
        // Gives the agent a fresh entry in every present state, as ProgressOf throws for an agent
        // that has none.
        state->content->InitializeAgent(agent);
    }

    DataContainer& data = rootSource->GetAgentData(agent);
    data.Set<Agent>(Symbol::ME, &agent);
    if (agent.actor) {
        WritePose(data, *agent.actor);
        // Looked up only for an agent with an actor, because OnMoved reads the actor without
        // checking it.
        if (const auto locomotion = agent.GetModule<LocomotionModule>()) {
            WriteSpeeds(data, *locomotion->engine);
            locomotion->moved.SetBound({this, &FSMGraph::OnMoved}, true);
        }
    }
    rootSource->InitializeAgent(agent);
}

void FSMGraph::ReleaseAgent(const Agent& agent)
{
    rootSource->ReleaseAgent(agent);
    if (const auto locomotion = agent.GetModule<LocomotionModule>()) {
        // Otherwise OnMoved would go on writing data for an agent that has been released.
        locomotion->moved.SetBound({this, &FSMGraph::OnMoved}, false);
    }
}

void FSMGraph::Dispose()
{
    graph->Dispose();
    rootSource->Dispose();
}

void FSMGraph::AttachFlavour(State& graphNode, const AbstractFSMFlavour& prototype, const Json& entry)
{
    // Checked before anything is attached, so an entry without symbols leaves the state as it was.
    if (!entry.Contains("symbols")) {
        throw KeyNotFoundError("A flavour lacks its \"symbols\"");
    }
    const Ref<AbstractFSMFlavour> flavour = prototype.Clone();
    // Attached before its symbols are read, because attaching is what gives the flavour its data
    // proxy.
    graphNode.content->AddPreUpdateFlavour(flavour);
    SymbolParser::ReadInto(*flavour->dataProxy, entry, SymbolParser::UnknownName::BLANK);
}

void FSMGraph::ListenForMissingNames()
{
    // Each provider is listened to only while something waits for it. This runs after every
    // addition to the waiting lists and after every arrival, so the bindings follow the lists.
    Provider<AbstractFSMAction>::Instance().eltAdded.SetBound({this, &FSMGraph::OnActionAdded},
                                                              !_waitingNodes.IsEmpty());
    Provider<AbstractFSMFlavour>::Instance().eltAdded.SetBound({this, &FSMGraph::OnFlavourAdded},
                                                               !_waitingFlavour.IsEmpty());
    Provider<AbstractFSMConnection>::Instance().eltAdded.SetBound({this, &FSMGraph::OnConnectionAdded},
                                                                  !_waitingEdges.IsEmpty());
}

void FSMGraph::OnActionAdded(const std::string& key, int registeredId)
{
    for (const Ref<State>& state : TakeWaiting(_waitingNodes, key)) {
        const Ref<AbstractFSMAction> action = Provider<AbstractFSMAction>::Instance().Get(key)->Clone();
        // Extract empties the placeholder, so it has to run while the state still holds it. Two
        // states waiting for one name each get their own clone.
        action->Extract(*state->content);
        state->content = action;
    }
    ListenForMissingNames();
}

void FSMGraph::OnFlavourAdded(const std::string& key, int registeredId)
{
    for (const auto& [state, entry] : TakeWaiting(_waitingFlavour, key)) {
        AttachFlavour(*state, *Provider<AbstractFSMFlavour>::Instance().Get(key), entry);
    }
    ListenForMissingNames();
}

void FSMGraph::OnConnectionAdded(const std::string& key, int registeredId)
{
    for (const auto& [start, end] : TakeWaiting(_waitingEdges, key)) {
        // The edge is looked up afresh, and the pair is passed over if there is none any more.
        if (State::Edge* edge = start->GetEdgeTo(end)) {
            const Ref<AbstractFSMConnection> connection = Provider<AbstractFSMConnection>::Instance().Get(key)->Clone();
            // Takes over the proxy with the parameters, outputs and symbols that BindNode has
            // already set.
            connection->Extract(*ConnectionOf(*edge));
            edge->content = connection;
        }
    }
    ListenForMissingNames();
}

void FSMGraph::DeclareAgentSymbols()
{
    // ME serves as the mark that all of these are declared: InitializeAgent comes here for each
    // agent, but the symbols belong to the graph and are added once.
    if (rootSource->FindSymbol(Symbol::ME)) {
        return;
    }
    const auto declare = [this](const char* name, SymbolType type, DataValue initialValue) {
        rootSource->AddSymbol(New<Symbol>(name, SymbolSource::BEHAVIOUR, type, std::move(initialValue)));
    };
    rootSource->DeclareMe();
    declare(POSITION, SymbolType::VECTOR3, Vector3());
    declare(DIRECTION, SymbolType::VECTOR3, Vector3());
    declare(ORIENTATION, SymbolType::QUATERNION, Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    for (const char* name : {SPEED, MAX_SPEED, TARGET_SPEED, ANGULAR_SPEED}) {
        declare(name, SymbolType::FLOAT, 0.0f);
    }
}

void FSMGraph::OnMoved(LocomotionModule& locomotion)
{
    // The agent comes from the module that moved, since a signal can arrive when another agent, or
    // none, is current. The values go to that agent's own data.
    const Agent& agent = *locomotion.owner;
    DataContainer& data = rootSource->GetAgentData(agent);
    WritePose(data, *agent.actor);
    data.Set<Quaternion>(ROTATION, agent.actor->Orientation());
    WriteSpeeds(data, *locomotion.engine);
}

} // namespace Quillon
