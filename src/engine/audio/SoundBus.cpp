/*
 * Finds the path of a parent bus and moves a duck over time. FollowKey keeps the present depth in
 * decibels, and DuckGain turns it into the factor that Gain multiplies in.
 */
#include "engine/audio/SoundBus.h"

#include "engine/audio/Decibels.h"

#include <algorithm>

namespace Engine {

void SoundDuck::Describe(TypeBuilder<SoundDuck>& type)
{
    type.Field("under", &SoundDuck::under);
    type.Field("decibels", &SoundDuck::decibels);
    type.Field("attack", &SoundDuck::attack);
    type.Field("release", &SoundDuck::release);
}

std::string_view SoundBus::ParentPath(std::string_view path)
{
    // "bus:/music/bgm" is cut at 10 to "bus:/music", which in turn is cut at 5, not 4, to keep the
    // slash of "bus:/".
    return path.substr(0, std::max(path.rfind('/'), MASTER_PATH.size()));
}

float SoundBus::DuckGain() const
{
    return Decibels::ToGain(-_duckedDecibels);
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
    // A depth of 12 with an attack of 0.5 seconds moves 2.4 decibels in 0.1 seconds.
    const float step = span > 0 ? depth * seconds / span : depth;
    _duckedDecibels = isKeySounding ? std::min(depth, _duckedDecibels + step) : std::max(0.0f, _duckedDecibels - step);
}

} // namespace Engine
