#pragma once

#include "content-tool/game/bundles/BundlePlan.h"
#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// Reports each bundled file that a built-in asset refers to, because that one may be loaded before any bundle. All
/// compiled content must be mounted.
void CheckBuiltInNeedsNoBundle(const BundlePlan& plan, SourceFile& declaration);

} // namespace ContentTool
