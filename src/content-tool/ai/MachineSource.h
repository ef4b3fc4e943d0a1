#pragma once

#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// The state-machine file that a short source stands for.
Json ExpandMachine(SourceFile& file, const AiCatalogue& catalogue);

} // namespace ContentTool
