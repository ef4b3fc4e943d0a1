#pragma once

#include "ai/foundation/graph/GraphNode.h"
#include "base/containers/OrderedMap.h"

#include <deque>
#include <map>

namespace Quillon {

/// Nodes with payloads of type T, joined by weighted edges and found by id, tag or position. Navigation meshes,
/// waypoint paths, the rooms of a world and state machines are all graphs.
///
/// In a graph that is not oriented, each bind makes an edge and its mirror. Misuse throws InvalidOperationError.
template <class T>
class Graph : public Object
{
public:
    using Node = GraphNode<T>;
    using Edge = GraphEdge<T>;
    using Family = GraphFamily<T>;

    explicit Graph(bool isOriented) : id(Global<Family>().nextGraphId++), oriented(isOriented) {}

    /// Both act on every graph with this type of payload.
    static void SetDistanceFunction(Family::DistanceFunction function) { Global<Family>().distance = function; }
    static void SetContainsFunction(Family::ContainsFunction function) { Global<Family>().contains = function; }

    /// The slots. A removed node leaves its slot empty for a later one.
    const std::vector<Ref<Node>>& Nodes() const { return _nodes; }
    /// The number of slots, empty ones included.
    int NumNodes() const { return Count(_nodes); }
    /// The number of nodes.
    int GetNumNodes() const { return NumNodes() - Count(_freeIndexes); }
    /// A copy of the nodes in the order of their slots, safe to walk while the graph changes.
    std::vector<Ref<Node>> PresentNodes() const;

    bool HasNode(const Node& node) const { return SlotOf(node.id) >= 0; }
    /// The slot of the node with that id, or -1.
    int SlotOf(int nodeId) const { return _nodeIdToIndex.GetOr(nodeId, -1); }

    // The look-ups give an empty reference when they find nothing.
    Ref<Node> GetNodeById(int nodeId) const;
    Ref<Node> First() const;
    Ref<Node> SearchNode(FunctionRef<bool(const Node&)> matches) const;
    /// The first of the nodes that the contains function rates nearest. Answers are remembered by position.
    Ref<Node> GetNearestNodeFrom(Vector3 position);
    std::vector<Ref<Node>> GetNodesByTag(std::string_view tag) const;

    Graph& AddNode(const Ref<Node>& node);
    /// Also removes the edges from and to the node.
    Graph& RemoveNode(Ref<Node> node);
    Graph& TagNode(Node& node, std::string tag);
    /// Neither node has to be in the graph.
    Graph& BindNodes(Handle<Node> start, Handle<Node> end, float weight = 1.0f, Ref<IEdgeConnection> content = nullptr);
    Graph& UnbindNodes(Handle<Node> start, Handle<Node> end);
    /// Lets go of the nodes without changing them.
    Graph& Clear();

    /// Adds a chain of new nodes. With `loop`, the graph's last node is bound to its first.
    Graph& FillFromList(const std::vector<GraphContent<T>>& payloads, bool loop);
    /// Shares the other graph's nodes, and binds the two given nodes if there are any.
    Graph& MergeGraph(const Graph& other, Handle<Node> connectStart = nullptr, Handle<Node> connectEnd = nullptr);
    /// Splices the nodes from `subGraphEnter` to `subGraphExit` in between `position` and its successors.
    Graph& PushGraph(Handle<Node> subGraphEnter, Handle<Node> subGraphExit, Handle<Node> position);
    /// Gives the position of the latest push its successors back.
    Graph& PopGraph();
    int NumMerge() const { return Count(_subGraphIdInsertion); }

    /// True when no node has more than one incoming edge.
    bool IsList() const;
    /// The nodes along the first edges, from the first node that has no incoming edge. Empty for a graph that is no
    /// list and for a closed loop.
    std::vector<Ref<Node>> ExtractList() const;

    /// Moves each connected part, with its edges, into a new graph. Returns the number of parts plus one, or 0.
    int SearchSubGraph();
    const std::vector<Ref<Graph>>& SubGraphs() const { return _subGraph; }

    /// Also to be called after moving a payload, so that nothing derived from the old positions is used again.
    void SetAsDirty();
    /// Raises `changed` if anything has changed since the last call, and says whether it did.
    bool CheckForUpdates();
    /// Grows with every change.
    int Revision() const { return _revision; }

    /// Disposes the nodes, which stay in the graph, and drops the listeners.
    void Dispose();
    std::string ToString() const;

    /// Counted from 0 for each type of payload.
    const int id;
    const bool oriented;
    std::string name;
    /// The first node added, unless set otherwise.
    Ref<Node> startNode;
    /// Carries the graph's id.
    Signal<int> changed;
    /// Carries the id of the node that was locked or unlocked.
    Signal<int> graphNodeLocked;

private:
    static constexpr size_t MAX_CACHED_POSITIONS = 256;

    void RelayLock(int nodeId) { graphNodeLocked.Execute(nodeId); }
    void Release(Node& node);
    void Untag(const Node& node);
    Ref<Node> FindNearestNode(Vector3 position) const;
    OrderedMap<int, int> CountIncomingEdges() const;
    std::vector<Ref<Node>> ReachableFrom(const Ref<Node>& origin) const;

    std::vector<Ref<Node>> _nodes;
    std::deque<int> _freeIndexes;
    OrderedMap<int, int> _nodeIdToIndex;
    OrderedMap<std::string, std::vector<int>> _tagNameToNode;
    /// Keyed by the position's bits.
    std::map<std::array<std::uint32_t, 3>, Ref<Node>> _vector3ToNodeCache;
    /// For each push, the position and then its former successors.
    std::vector<std::vector<Handle<Node>>> _subGraphIdInsertion;
    std::vector<Ref<Graph>> _subGraph;
    int _revision = 0;
    bool _dirty = false;
};

template <class T>
std::vector<Ref<GraphNode<T>>> Graph<T>::PresentNodes() const
{
    return Filter(_nodes, [](const Ref<Node>& node) { return node != nullptr; });
}

template <class T>
Ref<GraphNode<T>> Graph<T>::GetNodeById(int nodeId) const
{
    const int slot = SlotOf(nodeId);
    return slot < 0 ? nullptr : _nodes[slot];
}

template <class T>
Ref<GraphNode<T>> Graph<T>::First() const
{
    return SearchNode([](const Node&) { return true; });
}

template <class T>
Ref<GraphNode<T>> Graph<T>::SearchNode(FunctionRef<bool(const Node&)> matches) const
{
    const Ref<Node>* found = FindFirst(_nodes, [&](const Ref<Node>& node) { return node && matches(*node); });
    return found ? *found : nullptr;
}

template <class T>
Ref<GraphNode<T>> Graph<T>::GetNearestNodeFrom(Vector3 position)
{
    const auto key = std::bit_cast<std::array<std::uint32_t, 3>>(std::array{position.x, position.y, position.z});
    if (const auto cached = _vector3ToNodeCache.find(key); cached != _vector3ToNodeCache.end()) {
        return cached->second;
    }
    if (_vector3ToNodeCache.size() >= MAX_CACHED_POSITIONS) {
        _vector3ToNodeCache.clear();
    }
    return _vector3ToNodeCache[key] = FindNearestNode(position);
}

template <class T>
std::vector<Ref<GraphNode<T>>> Graph<T>::GetNodesByTag(std::string_view tag) const
{
    std::vector<Ref<Node>> nodes;
    for (const int nodeId : _tagNameToNode.GetOr(tag, {})) {
        if (Ref<Node> node = GetNodeById(nodeId)) {
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

template <class T>
Graph<T>& Graph<T>::AddNode(const Ref<Node>& node)
{
    if (HasNode(*node)) {
        throw InvalidOperationError("A node can not be added twice.");
    }
    if (_freeIndexes.empty()) {
        _freeIndexes.push_back(NumNodes());
        _nodes.emplace_back();
    }
    const int slot = _freeIndexes.front();
    _freeIndexes.pop_front();
    _nodes[slot] = node;
    _nodeIdToIndex.Add(node->id, slot);

    if (!startNode) {
        startNode = node;
    }
    node->lockedChanged.Bind({this, &Graph::RelayLock});
    if (!node->tag.empty()) {
        _tagNameToNode.GetOrAdd(node->tag).push_back(node->id);
    }
    SetAsDirty();
    return *this;
}

template <class T>
Graph<T>& Graph<T>::RemoveNode(Ref<Node> node)
{
    if (!HasNode(*node)) {
        throw InvalidOperationError("This node does not exist.");
    }
    while (!node->Edges().empty()) {
        UnbindNodes(node, node->Edges().front().endNode);
    }
    if (oriented) {
        for (const Ref<Node>& other : _nodes) {
            if (other && other->GetEdgeTo(node)) {
                UnbindNodes(other, node);
            }
        }
    }
    Release(*node);
    return *this;
}

template <class T>
Graph<T>& Graph<T>::TagNode(Node& node, std::string tag)
{
    Untag(node);
    node.tag = std::move(tag);
    _tagNameToNode.GetOrAdd(node.tag).push_back(node.id);
    return *this;
}

template <class T>
Graph<T>& Graph<T>::BindNodes(Handle<Node> start, Handle<Node> end, float weight, Ref<IEdgeConnection> content)
{
    if (!end) {
        throw NullError("An edge needs a node to end at.");
    }
    start->AddEdge({start, end, weight, content});
    if (!oriented) {
        end->AddEdge({end, start, weight, content ? content->Mirror() : nullptr});
    }
    SetAsDirty();
    return *this;
}

template <class T>
Graph<T>& Graph<T>::UnbindNodes(Handle<Node> start, Handle<Node> end)
{
    if (!start->GetEdgeTo(end)) {
        throw InvalidOperationError("This relation does not exist.");
    }
    start->RemoveEdge({start, end});
    if (!oriented && end) {
        end->RemoveEdge({end, start});
    }
    SetAsDirty();
    return *this;
}

template <class T>
Graph<T>& Graph<T>::Clear()
{
    _nodes.clear();
    _freeIndexes.clear();
    _nodeIdToIndex.Clear();
    _tagNameToNode.Clear();
    startNode = nullptr;
    SetAsDirty();
    return *this;
}

template <class T>
Graph<T>& Graph<T>::FillFromList(const std::vector<GraphContent<T>>& payloads, bool loop)
{
    Ref<Node> previous;
    for (const GraphContent<T>& payload : payloads) {
        const Ref<Node> node = New<Node>(payload);
        AddNode(node);
        if (previous) {
            BindNodes(previous, node);
        }
        previous = node;
    }
    if (loop && GetNumNodes() > 0) {
        BindNodes(PresentNodes().back(), First());
    }
    return *this;
}

template <class T>
Graph<T>& Graph<T>::MergeGraph(const Graph& other, Handle<Node> connectStart, Handle<Node> connectEnd)
{
    for (const Ref<Node>& node : other.PresentNodes()) {
        AddNode(node);
    }
    if (connectStart && connectEnd) {
        BindNodes(connectStart, connectEnd);
    }
    SetAsDirty();
    return *this;
}

template <class T>
Graph<T>& Graph<T>::PushGraph(Handle<Node> subGraphEnter, Handle<Node> subGraphExit, Handle<Node> position)
{
    std::vector<Handle<Node>> insertion = {position};
    for (const Edge& edge : position->Edges()) {
        insertion.push_back(edge.endNode);
    }
    _subGraphIdInsertion.push_back(insertion);
    for (const Handle<Node>& successor : std::span(insertion).subspan(1)) {
        BindNodes(subGraphExit, successor, 0.0f);
        UnbindNodes(position, successor);
    }
    return BindNodes(position, subGraphEnter);
}

template <class T>
Graph<T>& Graph<T>::PopGraph()
{
    if (_subGraphIdInsertion.empty()) {
        return *this;
    }
    const std::vector<Handle<Node>> insertion = RemoveAt(_subGraphIdInsertion, NumMerge() - 1);
    const Handle<Node> position = insertion.front();
    position->RemoveAllEdges();
    for (const Handle<Node>& successor : std::span(insertion).subspan(1)) {
        BindNodes(position, successor, 0.0f);
    }
    SetAsDirty();
    return *this;
}

template <class T>
bool Graph<T>::IsList() const
{
    return std::ranges::all_of(CountIncomingEdges(), [](const auto& entry) { return entry.value <= 1; });
}

template <class T>
std::vector<Ref<GraphNode<T>>> Graph<T>::ExtractList() const
{
    std::vector<Ref<Node>> list;
    if (!IsList()) {
        return list;
    }
    const OrderedMap<int, int> incoming = CountIncomingEdges();
    Ref<Node> node = SearchNode([&](const Node& candidate) { return !incoming.Contains(candidate.id); });
    while (node) {
        list.push_back(node);
        const bool isLast = node->Edges().empty() || !HasNode(*node);
        node = isLast ? nullptr : node->Edges().front().endNode.Lock();
    }
    return list;
}

template <class T>
int Graph<T>::SearchSubGraph()
{
    int numParts = 0;
    while (const Ref<Node> origin = First()) {
        const Ref<Graph> part = New<Graph>(oriented);
        for (const Ref<Node>& node : ReachableFrom(origin)) {
            Release(*node);
            part->AddNode(node);
        }
        _subGraph.push_back(part);
        ++numParts;
    }
    return numParts == 0 ? 0 : numParts + 1;
}

template <class T>
void Graph<T>::SetAsDirty()
{
    _dirty = true;
    ++_revision;
    _vector3ToNodeCache.clear();
}

template <class T>
bool Graph<T>::CheckForUpdates()
{
    if (!std::exchange(_dirty, false)) {
        return false;
    }
    changed.Execute(id);
    return true;
}

template <class T>
void Graph<T>::Dispose()
{
    if (startNode) {
        startNode->Dispose();
    }
    for (const Ref<Node>& node : PresentNodes()) {
        if (node != startNode) {
            node->Dispose();
        }
    }
    _subGraph.clear();
    changed.Dispose();
    graphNodeLocked.Dispose();
    _vector3ToNodeCache.clear();
}

template <class T>
std::string Graph<T>::ToString() const
{
    std::string text;
    for (const Ref<Node>& node : PresentNodes()) {
        text += std::to_string(node->id) + "\n";
        if constexpr (std::is_same_v<T, Vector3>) {
            text += Math::ToText(node->content);
        } else if constexpr (requires { node->content->ToString(); }) {
            text += node->content->ToString();
        } else {
            text += node->content->TypeName();
        }
        text += "\nConnect to ";
        for (const Edge& edge : node->Edges()) {
            text += " " + std::to_string(edge.endNode->id);
        }
        text += "\n";
    }
    return text;
}

/// Takes a node out of the graph and leaves its edges alone. The caller holds a reference to it.
template <class T>
void Graph<T>::Release(Node& node)
{
    const int slot = _nodeIdToIndex.At(node.id);
    _nodes[slot] = nullptr;
    _freeIndexes.push_back(slot);
    _nodeIdToIndex.Remove(node.id);
    Untag(node);
    node.lockedChanged.Unbind({this, &Graph::RelayLock});
    if (startNode == &node) {
        startNode = nullptr;
    }
    SetAsDirty();
}

template <class T>
void Graph<T>::Untag(const Node& node)
{
    if (std::vector<int>* nodeIds = _tagNameToNode.Find(node.tag)) {
        RemoveFirst(*nodeIds, node.id);
    }
}

template <class T>
Ref<GraphNode<T>> Graph<T>::FindNearestNode(Vector3 position) const
{
    const auto contains = Global<Family>().contains;
    Ref<Node> nearest;
    float shortest = Math::MAX_FLOAT;
    for (const Ref<Node>& node : _nodes) {
        if (!node) {
            continue;
        }
        if (!contains) {
            throw NullError("The graph has no contains function.");
        }
        const float distance = contains(*node, position);
        if (distance < shortest) {
            nearest = node;
            shortest = distance;
        }
        if (shortest == 0.0f) {
            break;
        }
    }
    return nearest;
}

/// By node id. A node without an incoming edge has no entry.
template <class T>
OrderedMap<int, int> Graph<T>::CountIncomingEdges() const
{
    OrderedMap<int, int> counts;
    for (const Ref<Node>& node : PresentNodes()) {
        for (const Edge& edge : node->Edges()) {
            ++counts.GetOrAdd(edge.endNode->id);
        }
    }
    return counts;
}

/// In the order of their slots.
template <class T>
std::vector<Ref<GraphNode<T>>> Graph<T>::ReachableFrom(const Ref<Node>& origin) const
{
    std::vector<Ref<Node>> reached = {origin};
    for (size_t next = 0; next < reached.size(); ++next) {
        for (const Edge& edge : reached[next]->Edges()) {
            if (HasNode(*edge.endNode)) {
                AddUnique(reached, edge.endNode.Lock());
            }
        }
    }
    StableSortBy(reached, [this](const Ref<Node>& node) { return SlotOf(node->id); });
    return reached;
}

extern template class Graph<Vector3>;

namespace GraphNodeExtension {

/// Describes a path of positions in one line.
std::string LogGraph(const Ref<Graph<Vector3>>& graph);

} // namespace GraphNodeExtension
} // namespace Quillon
