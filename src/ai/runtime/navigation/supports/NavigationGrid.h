#pragma once

#include "ai/foundation/collections/BoundsOctree.h"
#include "ai/runtime/navigation/supports/NavigationGraph.h"

namespace Quillon {

enum class NavigationGridSmoothEnum
{
    NONE,
    GRID_SMOOTH
};

/// A graph of evenly spaced samples, with a spatial index and optionally simplified paths.
class NavigationGrid : public PointGraphSupport
{
public:
    using Node = GraphNode<Vector3>;
    using PointGraphSupport::PointGraphSupport;

    /// Indexes the nodes. Call it once the fields below are set. A node that cannot be indexed is logged and ends it.
    void ComputeOctTree();

    using PointGraphSupport::ComputePath;
    void ComputePath(Vector3 startPosition, Vector3 endPosition, float agentRadius,
                     std::vector<Vector3>& path) override;
    void Translate(Vector3 offset) override;

    /// Looks no farther than about one sample.
    Ref<Node> GetNearestNodeFrom(Vector3 position) override;
    /// The other nodes within `distance + 1` steps, the nearest rings first.
    static std::vector<Ref<Node>> GetNeighbours(const Ref<Node>& start, int distance);
    /// Weights the edges from the node and those that lead back to it.
    static void SetWeight(const Ref<Node>& node, float weight);

    NavigationGridSmoothEnum smoothPath = NavigationGridSmoothEnum::NONE;
    /// The centre of the indexed volume.
    Vector3 origin;
    Vector3 size;
    /// The distance between neighbouring samples, and how far a simplified path may stray.
    float sampling = 0.0f;

protected:
    void OnDispose() override;

private:
    void SmoothPath(const std::vector<Vector3>& path, int startIndex, int endIndex, std::vector<Vector3>& result) const;

    std::unique_ptr<BoundsOctree<int>> _octTree;
    std::vector<int> _candidateIds;
};

} // namespace Quillon
