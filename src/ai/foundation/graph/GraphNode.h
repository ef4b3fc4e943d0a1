#pragma once

#include "ai/foundation/blackboard/DataContainer.h"
#include "ai/foundation/graph/IEdgeConnection.h"
#include "base/containers/Lists.h"
#include "base/math/Vector.h"
#include "base/object/FunctionRef.h"
#include "base/object/Global.h"
#include "base/signals/Signal.h"

#include <span>

namespace Quillon {

template <class T>
class GraphNode;

/// A node holds a position by value and shares any other payload.
template <class T>
using GraphContent = std::conditional_t<std::is_same_v<T, Vector3>, Vector3, Ref<T>>;

/// What all graphs with one type of payload share. It is a Global.
template <class T>
struct GraphFamily
{
    using DistanceFunction = float (*)(const GraphNode<T>&, const GraphNode<T>&);
    using ContainsFunction = float (*)(const GraphNode<T>&, Vector3);

    int nextNodeId = 1;
    int nextGraphId = 0;
    /// The distance between two nodes, for path searches.
    DistanceFunction distance = nullptr;
    /// How far a position is from a node; 0 on it or inside it.
    ContainsFunction contains = nullptr;
};

/// A directed edge. It lies in the list of its start node and owns neither end.
template <class T>
struct GraphEdge
{
    Handle<GraphNode<T>> startNode;
    Handle<GraphNode<T>> endNode;
    /// Path searches multiply the distance by this.
    float weight = 1.0f;
    Ref<IEdgeConnection> content;

    /// Edges are equal when they join the same nodes, in either direction.
    bool operator==(const GraphEdge& other) const
    {
        return (startNode == other.startNode && endNode == other.endNode) ||
               (startNode == other.endNode && endNode == other.startNode);
    }
};

/// A payload with its outgoing edges. One node may be in several graphs.
template <class T>
class GraphNode : public Object
{
public:
    using Edge = GraphEdge<T>;

    explicit GraphNode(GraphContent<T> payload, std::string tagName = {})
        : id(Global<GraphFamily<T>>().nextNodeId++), content(std::move(payload)), tag(std::move(tagName))
    {
    }

    /// New nodes may then repeat the ids of living ones, and a graph takes such nodes for the same.
    static void ResetID() { Global<GraphFamily<T>>().nextNodeId = 1; }

    /// Adding or removing an edge invalidates the view and every pointer to an edge of this node.
    std::span<Edge> Edges() { return _edges; }
    std::span<const Edge> Edges() const { return _edges; }

    /// Null when there is none.
    Edge* FindEdge(FunctionRef<bool(const Edge&)> matches) { return FindFirst(_edges, matches); }

    Edge* GetEdgeTo(const Handle<GraphNode>& node)
    {
        return FindEdge([&](const Edge& edge) { return edge.endNode == node; });
    }

    void AddEdge(Edge edge)
    {
        if (Contains(_edges, edge)) {
            throw InvalidOperationError("This edge already exists.");
        }
        if (edge.startNode != this) {
            throw InvalidOperationError("This edge is not related to this node.");
        }
        _edges.push_back(std::move(edge));
    }

    void RemoveEdge(const Edge& edge)
    {
        if (!RemoveFirst(_edges, edge)) {
            throw InvalidOperationError("This edge does not exists.");
        }
    }

    void RemoveAllEdges() { _edges.clear(); }

    bool Locked() const { return _locked; }

    void SetLocked(bool locked)
    {
        if (std::exchange(_locked, locked) != locked) {
            lockedChanged.Execute(id);
        }
    }

    /// Disposes the payloads of the node and of its edges. They all stay in place.
    void Dispose()
    {
        if constexpr (requires { content->Dispose(); }) {
            if (content) {
                content->Dispose();
            }
        }
        lockedChanged.Dispose();
        for (const Edge& edge : std::vector(_edges)) {
            if (edge.content) {
                edge.content->Dispose();
            }
        }
    }

    /// Counted from 1 for each type of payload.
    const int id;
    GraphContent<T> content;
    /// Once the node is in a graph, change this through Graph::TagNode.
    std::string tag;
    bool ghost = false;
    DataContainer dataContainer;
    /// Carries the node's id.
    Signal<int> lockedChanged;

private:
    std::vector<Edge> _edges;
    bool _locked = false;
};

} // namespace Quillon
