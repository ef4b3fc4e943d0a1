/*
 * Maps a quality level to its shadow and light limits through a fixed table.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace Engine {

namespace {

struct QualityLevel
{
    int shadowResolution;
    int pointLightLimit;
};

constexpr QualityLevel LEVELS[QualitySettings::LEVEL_COUNT] = {
    {0, 0}, {1024, 1}, {1536, 2}, {2048, 3}, {2048, 4}, {2048, 4},
};

} // namespace

void QualitySettings::SetLevel(int level)
{
    // Both getters index `LEVELS` unchecked and rely on this clamp: 9 becomes 5, and -1 becomes 0.
    _level = std::clamp(level, 0, LEVEL_COUNT - 1);
}

int QualitySettings::ShadowResolution() const
{
    return LEVELS[_level].shadowResolution;
}

int QualitySettings::PointLightLimit() const
{
    return LEVELS[_level].pointLightLimit;
}

} // namespace Engine
