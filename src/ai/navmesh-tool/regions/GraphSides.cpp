/*
 * Indexes the sides of a graph's polygons by their directed ends, gathering the facing ends and
 * the corners' bounds in the same pass.
 */
#include "ai/navmesh-tool/regions/GraphSides.h"

namespace Quillon {

GraphSides::GraphSides(const Graph<Polygon>& graph) : _nodes(graph.PresentNodes())
{
    int count = 0;
    for (const Ref<GraphNode<Polygon>>& node : _nodes) {
        count += node->content->NumCorners();
    }
    _sides.Reserve(count);
    _facing.reserve(count);
    for (int index = 0; index < Count(_nodes); ++index) {
        const Polygon& polygon = *_nodes[index]->content;
        for (int side = 0; side < polygon.NumCorners(); ++side) {
            const Vector3 from = polygon.Corner(side);
            const Vector3 to = polygon.Corner(side + 1);
            _sides.Set({from, to}, {index, side});
            _facing.push_back({{index, side}, {to, from}});
            _lowest = Math::Min(_lowest, from);
            _highest = Math::Max(_highest, from);
        }
    }
    // The table keeps one entry for equal ends, so a repeated side leaves it smaller than the
    // number of sides.
    _repeatsASide = _sides.Size() < count;
}

} // namespace Quillon
