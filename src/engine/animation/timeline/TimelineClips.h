#pragma once

#include "engine/animation/timeline/Timeline.h"

namespace Engine {

class AnimationClip;
class SceneObject;

/// A clip that works on one scene object, and logs an error when the director does not know it.
class TargetedTimelineClip : public TimelineClip
{
    DECLARE_TYPE(TargetedTimelineClip, TimelineClip);

public:
    static void Describe(TypeBuilder<TargetedTimelineClip>& type);

    Ref<TimelineBehaviour> Begin(TimelineDirector& director) const final;

    /// One of the director's references; empty for the director's own object.
    std::string target;

private:
    virtual Ref<TimelineBehaviour> BeginOn(SceneObject& object) const = 0;
};

/// Plays an animation clip on the target.
class TimelineAnimation final : public TargetedTimelineClip
{
    DECLARE_TYPE(TimelineAnimation, TargetedTimelineClip);

public:
    static void Describe(TypeBuilder<TimelineAnimation>& type);

    Ref<AnimationClip> clip;

private:
    Ref<TimelineBehaviour> BeginOn(SceneObject& object) const override;
};

/// Activates the target, and deactivates it at its end. On a virtual camera of a high priority, that makes a shot.
class TimelineActivation final : public TargetedTimelineClip
{
    DECLARE_TYPE(TimelineActivation, TargetedTimelineClip);

private:
    Ref<TimelineBehaviour> BeginOn(SceneObject& object) const override;
};

/// Calls a described method of the target's components.
class TimelineCall final : public TargetedTimelineClip
{
    DECLARE_TYPE(TimelineCall, TargetedTimelineClip);

public:
    static void Describe(TypeBuilder<TimelineCall>& type);

    std::string method;
    Json argument;

private:
    Ref<TimelineBehaviour> BeginOn(SceneObject& object) const override;
};

} // namespace Engine
