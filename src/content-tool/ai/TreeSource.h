#pragma once

#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// The tree file that a short source stands for.
Json ExpandTree(SourceFile& file, const AiCatalogue& catalogue);

} // namespace ContentTool
