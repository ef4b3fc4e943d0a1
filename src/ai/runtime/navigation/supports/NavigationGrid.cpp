/*
 * Finds grid nodes through an octree of node ids and thins out the paths that the base class
 * computes. The octree has to be built before any lookup can succeed, and path search relies on
 * that lookup for both of its ends. Moving the grid therefore moves the nodes, then the origin,
 * then rebuilds the index.
 */
#include "ai/runtime/navigation/supports/NavigationGrid.h"

#include "ai/foundation/geometry/GeometryUtils.h"
#include "base/log/CallStack.h"
#include "base/log/Console.h"

#include <fmt/format.h>

namespace Quillon {
namespace {

constexpr float SAMPLES_PER_OCTREE_NODE = 4.0f;
constexpr float OCTREE_LOOSENESS = 1.0f;

} // namespace

void NavigationGrid::ComputeOctTree()
{
    // The octree is a cube, so the largest extent sets its side: a size of (10, 2, 30) gives 30.
    // With a sampling of 0.5 its smallest cells measure 2.
    _octTree = std::make_unique<BoundsOctree<int>>(std::max({size.x, size.y, size.z}), origin,
                                                   SAMPLES_PER_OCTREE_NODE * sampling, OCTREE_LOOSENESS);
    // Declared outside the try so that the handler can report the slot that failed. Nodes indexed
    // before it stay in the octree.
    int slot = 0;
    try {
        for (; slot < graph->NumNodes(); ++slot) {
            if (const Ref<Node>& node = graph->Nodes()[slot]) {
                _octTree->Add(node->id, Bounds(node->content, Vector3(sampling)));
            }
        }
    } catch (const ArgumentError& error) {
        Console::Log(error.what());
        Console::Log(CurrentCallStack());
        Console::Log(fmt::format("node {}", slot));
        Console::Log(Math::ToText(size));
        Console::Log(Math::ToText(origin));
    }
}

void NavigationGrid::ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                                 std::vector<Vector3>& path)
{
    PointGraphSupport::ComputePath(startPosition, endPosition, agentRadius, path);
    if (path.empty() || smoothPath == NavigationGridSmoothEnum::NONE) {
        return;
    }

    // With the agent's position in front, the first node can be smoothed away too. SmoothPath
    // leaves out both of its ends, so the start does not reach the result and the last point is
    // added by hand.
    InsertAt(path, 0, startPosition);
    std::vector<Vector3> smooth;
    SmoothPath(path, 0, Count(path) - 1, smooth);
    smooth.push_back(path.back());
    path = std::move(smooth);
}

void NavigationGrid::Translate(Vector3 offset)
{
    PointGraphSupport::Translate(offset);
    origin += offset;
    // Rebuilds only an index that exists, and only after `origin` has moved, because the new
    // octree is centred on it.
    if (_octTree) {
        ComputeOctTree();
    }
}

Ref<GraphNode<Vector3>> NavigationGrid::GetNearestNodeFrom(Vector3 position)
{
    _candidateIds.clear();
    if (_octTree) {
        _octTree->GetColliding(Bounds(position, Vector3(2.0f * sampling)), _candidateIds);
    }

    // The octree only narrows the choice; the distances decide. Without an octree or a candidate
    // the result stays null, which ComputePath turns into an empty path.
    Ref<Node> nearest;
    float shortest = Math::MAX_FLOAT;
    for (const int nodeId : _candidateIds) {
        const Ref<Node> node = graph->GetNodeById(nodeId);
        if (node && Math::DistanceSquared(node->content, position) < shortest) {
            nearest = node;
            shortest = Math::DistanceSquared(node->content, position);
        }
    }
    return nearest;
}

std::vector<Ref<GraphNode<Vector3>>> NavigationGrid::GetNeighbours(const Ref<Node>& start, int distance)
{
    // `found` is both the result and the queue of a breadth-first search, with `next` as its read
    // position. The start's id is recorded at once so that no edge brings it back.
    std::vector<Ref<Node>> found = {start};
    OrderedSet<int> foundIds = {start->id};
    int next = 0;
    for (int ring = 0; ring <= distance && next < Count(found); ++ring) {
        // The end of the ring is fixed before the walk, since `found` grows meanwhile. A distance
        // of 0 walks only the start and yields its direct neighbours; 1 adds theirs.
        for (const int ringEnd = Count(found); next < ringEnd; ++next) {
            for (const GraphEdge<Vector3>& edge : found[next]->Edges()) {
                if (foundIds.Add(edge.endNode->id)) {
                    found.push_back(edge.endNode.Lock());
                }
            }
        }
    }
    RemoveAt(found, 0);
    return found;
}

void NavigationGrid::SetWeight(const Ref<Node>& node, float weight)
{
    for (GraphEdge<Vector3>& edge : node->Edges()) {
        edge.weight = weight;
        // A one-way edge has no counterpart, and then GetEdgeTo gives null.
        if (GraphEdge<Vector3>* back = edge.endNode->GetEdgeTo(node)) {
            back->weight = weight;
        }
    }
}

void NavigationGrid::OnDispose()
{
    PointGraphSupport::OnDispose();
    _octTree.reset();
    _candidateIds.clear();
}

/// Appends the points between the two indexes that are needed to stay within one sample of the path.
void NavigationGrid::SmoothPath(const std::vector<Vector3>& path, int startIndex, int endIndex,
                                std::vector<Vector3>& result) const
{
    const float length = Math::Distance(path[startIndex], path[endIndex]);
    int farthest = startIndex;
    // Starting at `sampling` means only points farther out than that count. With a sampling of 1
    // and deviations of 0.4, 2.5 and 1.2, the path is split at the second point.
    float largestDeviation = sampling;
    for (int index = startIndex + 1; index < endIndex; ++index) {
        const float deviation = Utils::DistancePointSegment(path[startIndex], path[endIndex], path[index], length);
        if (deviation > largestDeviation) {
            farthest = index;
            largestDeviation = deviation;
        }
    }
    if (farthest == startIndex) {
        return;
    }
    // The split point lies strictly between the ends, so both halves are shorter and the recursion
    // ends. First half, split point, second half is the order that keeps the points in sequence.
    SmoothPath(path, startIndex, farthest, result);
    result.push_back(path[farthest]);
    SmoothPath(path, farthest, endIndex, result);
}

} // namespace Quillon
