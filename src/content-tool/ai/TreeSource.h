#pragma once

#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// The tree file that a short source stands for.
Json ExpandTree(SourceFile& file);

} // namespace ContentTool
