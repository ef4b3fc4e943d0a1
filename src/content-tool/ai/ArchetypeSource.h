#pragma once

#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// The archetype file that a short source stands for.
Json ExpandArchetype(SourceFile& file);

} // namespace ContentTool
