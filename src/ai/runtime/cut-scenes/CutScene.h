#pragma once

#include "ai/runtime/cut-scenes/CutSceneTimelines.h"

namespace Quillon {

/// A point of a cut scene's path, and the segment that starts there.
struct CutSceneKey
{
    Vector3 position;

    /// The path passes the key along this rotation's forward axis, the more widely the longer the tangent is.
    Quaternion rotation = Math::IDENTITY;
    float tangent = 1.0f;

    /// The segment's duration, and the curve from its normalised time to the progress along it.
    float time = 1.0f;
    Curve timeCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<Ref<AbstractCutSceneTimeline>> timelines;
};

/// A scripted path. Its last key is only the end point.
class CutScene final : public Object
{
public:
    /// Starts where the target is, instead of at the first key.
    bool interpolatePosition = true;
    bool playAtStart = false;
    std::vector<CutSceneKey> cutSceneKeys;
};

} // namespace Quillon
