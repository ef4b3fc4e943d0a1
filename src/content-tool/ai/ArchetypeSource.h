#pragma once

#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// The archetype file that a short source stands for.
Json ExpandArchetype(SourceFile& file, const AiCatalogue& catalogue);

} // namespace ContentTool
