#pragma once

#include "ai/foundation/editor/Nodable.h"
#include "ai/foundation/graph/Graph.h"
#include "base/json/Json.h"

/// Reads the layout that the node editor keeps in tree and state-machine files.
namespace Quillon::VisualNodeCommonParser {

/// By group id.
using Containers = OrderedMap<int, Ref<NodableContainer>>;

/// The ports then name their nodes by their places in the file.
Containers ParseContainerData(const Json& rawData);

void ParseVisualData(GraphNode<Nodable>& node, const Json& rawData, const Containers& containers);

/// Has the ports name their nodes by id instead. Throws IndexError for a place that the graph lacks.
void MapContainerOnNode(const Containers& containers, const Graph<Nodable>& graph);

} // namespace Quillon::VisualNodeCommonParser
