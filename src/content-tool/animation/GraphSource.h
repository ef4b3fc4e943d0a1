#pragma once

#include "content-tool/source/YamlNode.h"

namespace ContentTool {

/// Gives the stored form of an animator graph, with its machines flattened and its names resolved.
Json CompileGraph(const YamlNode& graph);

/// Fails when a graph names a clip that the content lacks.
void CheckGraphClips(const YamlNode& graph);

/// Fails when a clip of the graph's own names a field or a method that no class has, or when the graph names a state
/// behaviour that the game lacks.
void CheckGraphClasses(const YamlNode& graph);

} // namespace ContentTool
