/*
 * Describes timelines and their clips, and measures how long a timeline lasts.
 */
#include "engine/animation/timeline/Timeline.h"

#include <algorithm>

namespace Engine {

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type)
{
    type.Field("start", &TimelineClip::start);
    type.Field("duration", &TimelineClip::duration);
}

void Timeline::Describe(TypeBuilder<Timeline>& type)
{
    type.Field("clips", &Timeline::clips);
}

// The latest end, not a sum: clips at 0 for 2 and at 1 for 4 seconds give 5. Without clips it is
// 0.
float Timeline::Duration() const
{
    float end = 0.0f;
    for (const Ref<TimelineClip>& clip : clips) {
        end = std::max(end, clip->start + clip->duration);
    }
    return end;
}

} // namespace Engine
