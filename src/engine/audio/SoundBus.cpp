#include "engine/audio/SoundBus.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float SoundBus::DuckGain() const
{
    constexpr float DECIBELS_PER_DECADE = 20;
    return std::pow(10.0f, -_duckedDecibels / DECIBELS_PER_DECADE);
}

void SoundBus::FollowKey(bool isKeySounding, float seconds)
{
    if (!duck) {
        _duckedDecibels = 0;
        return;
    }
    // The gain moves evenly in decibels, which a listener hears as an even fall and rise.
    const float depth = duck->decibels;
    const float span = isKeySounding ? duck->attack : duck->release;
    const float step = span > 0 ? depth * seconds / span : depth;
    _duckedDecibels = isKeySounding ? std::min(depth, _duckedDecibels + step) : std::max(0.0f, _duckedDecibels - step);
}

} // namespace Engine
