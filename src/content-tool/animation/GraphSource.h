#pragma once

#include "content-tool/source/YamlNode.h"

namespace ContentTool {

/// Gives the stored form of an animator graph, with its machines flattened and its names resolved.
Json CompileGraph(const YamlNode& graph);

/// Fails when a graph names a clip or a state behaviour that the game lacks.
void CheckGraph(const YamlNode& graph);

} // namespace ContentTool
