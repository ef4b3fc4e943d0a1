#pragma once

#include "content-tool/animation/GraphParameters.h"
#include "engine/animation/animator/AnimatorGraph.h"

namespace ContentTool {

/// Hands the transitions of a layer's source out to its states. `statePaths` holds each state's path within the layer.
void ReadTransitions(const YamlNode& source, const GraphParameters& parameters,
                     const std::vector<std::string>& statePaths, AnimatorLayer& layer);

} // namespace ContentTool
