#pragma once

#include "ai/foundation/graph/GraphNode.h"
#include "ai/navigation/search/OpenList.h"
#include "base/containers/OrderedMap.h"

namespace Quillon {

/// A* over the nodes of a graph. An edge costs its weight times the distance function of the payload type, and the
/// estimate for a node is scaled by the weight of the edge that reached it.
template <class T>
class AStar
{
public:
    using Node = GraphNode<T>;

    /// The nodes after `start`, up to and including `end`; that node alone when they are one. Empty without a route.
    static std::vector<Ref<Node>> GetPath(const Ref<Node>& start, const Ref<Node>& end)
    {
        if (start == end) {
            return {end};
        }
        return AStar(*end).Search(start);
    }

private:
    static constexpr int START = 0;

    struct AStarNode
    {
        Ref<Node> node;
        float gCost = 0.0f;
        int parent = START;
        /// NO_SLOT once the node is closed, which it then stays.
        int slot = OpenList::NO_SLOT;
    };

    explicit AStar(const Node& end) : _end(end), _distance(Global<GraphFamily<T>>().distance)
    {
        if (!_distance) {
            throw NullError("The graph has no distance function.");
        }
    }

    std::vector<Ref<Node>> Search(const Ref<Node>& start)
    {
        _nodeIdToRecord.Add(start->id, START);
        _records.push_back({start});
        Expand(START);

        for (int slot = _openList.GetBestNode(); slot != OpenList::NO_SLOT; slot = _openList.GetBestNode()) {
            const int current = _openList.Take(slot);
            if (_records[current].node->id == _end.id) {
                return FindPath(current);
            }
            _records[current].slot = OpenList::NO_SLOT;
            Expand(current);
        }
        return {};
    }

    void Expand(int current)
    {
        const Node& node = *_records[current].node;
        for (const GraphEdge<T>& edge : node.Edges()) {
            const Node& next = *edge.endNode;
            const int* known = _nodeIdToRecord.Find(next.id);
            if (known && _records[*known].slot == OpenList::NO_SLOT) {
                continue;
            }

            const float gCost = _records[current].gCost + edge.weight * _distance(node, next);
            const float fCost = edge.weight * _distance(next, _end) + gCost;
            if (!known) {
                const int record = _nodeIdToRecord.Add(next.id, Count(_records));
                _records.push_back({edge.endNode.Lock(), gCost, current, _openList.Add(record, fCost)});
            } else if (_openList.Improve(_records[*known].slot, fCost)) {
                _records[*known].gCost = gCost;
                _records[*known].parent = current;
            }
        }
    }

    std::vector<Ref<Node>> FindPath(int last) const
    {
        std::vector<Ref<Node>> path;
        for (int record = last; record != START; record = _records[record].parent) {
            path.push_back(_records[record].node);
        }
        std::ranges::reverse(path);
        return path;
    }

    const Node& _end;
    GraphFamily<T>::DistanceFunction _distance;
    std::vector<AStarNode> _records;
    OrderedMap<int, int> _nodeIdToRecord;
    OpenList _openList;
};

} // namespace Quillon
