/*
 * Instantiates the graph of positions that the header declares extern, and describes such a graph
 * as a path.
 */
#include "ai/foundation/graph/Graph.h"

#include <fmt/format.h>

namespace Quillon {

template class Graph<Vector3>;

std::string GraphNodeExtension::LogGraph(const Ref<Graph<Vector3>>& graph)
{
    if (!graph) {
        return "Path : Null";
    }
    if (graph->GetNumNodes() == 0) {
        return fmt::format("Path(id {}) : No Nodes", graph->id);
    }
    // Goes by the order of the slots, not by the edges.
    const Vector3 destination = graph->PresentNodes().back()->content;
    return fmt::format("Path(id {}) : Final Destination : {}", graph->id, Math::ToText(destination));
}

} // namespace Quillon
