#pragma once

#include "ai/runtime/cut-scenes/CutScene.h"
#include "base/json/JsonView.h"

namespace Quillon::CutSceneParser {

/// Every member is required. A timeline of a type that has no class is skipped.
Ref<CutScene> DeserializeCutScene(const JSON& document);

/// Empty for a type that has no class.
Ref<AbstractCutSceneTimeline> GetTimelineFromType(TimelineTypeEnum type);

} // namespace Quillon::CutSceneParser
