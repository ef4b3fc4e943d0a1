#pragma once

#include "ai/navigation/mesh/FlatNavmesh.h"

namespace Quillon {

template <class T>
class GraphNode;

namespace NavmeshUtils {

// The contains and distance functions of graphs.
float NearPolygon(const GraphNode<Polygon>& node, Vector3 position);
float NearPosition(const GraphNode<Vector3>& node, Vector3 position);
float DistancePointToPoint(const GraphNode<Vector3>& node1, const GraphNode<Vector3>& node2);
float DistanceCenterToCenter(const GraphNode<Polygon>& node1, const GraphNode<Polygon>& node2);

/// The polygon of a position that was last seen in `lastPolygon`, which may be NO_POLYGON. Neighbours whose centres lie
/// within the radius are tried before the whole mesh, so an agent keeps to its own floor where floors overlap.
int ExploreNeighborhood(const FlatNavmesh& mesh, int lastPolygon, Vector3 position, float explorationRadius);

/// How far one can walk from a position in `polygon` in a level direction, up to `maxDistance`.
float DistanceFromWall(const FlatNavmesh& mesh, int polygon, Vector3 position, Vector3 direction, float maxDistance);

} // namespace NavmeshUtils
} // namespace Quillon
