#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

class TimelineDirector;

/// One play of a timeline clip, from the frame that reaches its start to the one that reaches its end.
class TimelineBehaviour : public Object
{
public:
    /// Called in every frame of the play, and once at least. `seconds` is the part of the frame that lies in the clip.
    virtual void ProcessFrame(float seconds) {}

    /// Also called when the director is stopped early.
    virtual void OnEnd() {}
};

/// Something that goes on for a stretch of a timeline. It names scene objects through the director's references.
class TimelineClip : public Object
{
    DECLARE_TYPE(TimelineClip, Object);

public:
    static void Describe(TypeBuilder<TimelineClip>& type);

    /// Starts a play. Null when nothing is left to do.
    virtual Ref<TimelineBehaviour> Begin(TimelineDirector& director) const = 0;

    /// Seconds.
    float start = 0.0f;
    float duration = 0.0f;
};

/// A staged sequence that a TimelineDirector plays. It lasts until its last clip ends.
class Timeline final : public Asset
{
    DECLARE_TYPE(Timeline, Asset);

public:
    static void Describe(TypeBuilder<Timeline>& type);

    float Duration() const;

    /// They may overlap, and within a frame they run in this order.
    std::vector<Ref<TimelineClip>> clips;
};

} // namespace Engine
