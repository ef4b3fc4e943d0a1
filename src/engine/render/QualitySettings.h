#pragma once

#include "base/types/Enum.h"

namespace Engine {

enum class ShadowProjection
{
    /// The sharpest shadows, whose edges may crawl as things move.
    CLOSE_FIT,
    STABLE_FIT,
};
ENUM_NAMES(ShadowProjection, CLOSE_FIT, STABLE_FIT)

/// How much the picture may cost, as Global<QualitySettings>().
class QualitySettings
{
public:
    /// The game's device tiers set 0 (low), 2 (medium) and 5 (high).
    static constexpr int LEVEL_COUNT = 6;
    /// From this level of detail on, shaders see the keyword HIGH_DETAIL.
    static constexpr int HIGH_SHADER_DETAIL = 300;

    /// From 0, the cheapest, up.
    int Level() const { return _level; }
    /// A level beyond the ends counts as the nearest.
    void SetLevel(int level);

    /// The side of the shadow map in pixels; 0 for no shadows.
    int ShadowResolution() const;
    int PointLightLimit() const;

    /// How far from the camera shadows reach.
    float shadowDistance = 60.0f;
    ShadowProjection shadowProjection = ShadowProjection::STABLE_FIT;
    int maximumShaderDetail = HIGH_SHADER_DETAIL;

private:
    int _level = LEVEL_COUNT - 1;
};

} // namespace Engine
