#pragma once

#include "content-tool/source/YamlNode.h"

namespace ContentTool {

/// Gives the stored form of one of the named clips of a source.
Json CompileClip(const YamlNode& clips, const YamlNode& clip);

/// Fails when a clip names a component, a field or a method that the game lacks, or gives a field the wrong values.
void CheckClips(const YamlNode& clips);

} // namespace ContentTool
