/*
 * Supplies the clips that play an animation, activate an object or call a method. Begin resolves
 * the target's name through the director and hands the object to the subclass's BeginOn. That
 * returns a behaviour for the director to drive, or null where the work is already done.
 */
#include "engine/animation/timeline/TimelineClips.h"

#include "engine/animation/clips/ClipPlayback.h"
#include "engine/animation/timeline/TimelineDirector.h"

#include <fmt/format.h>

namespace Engine {
namespace {

class AnimationBehaviour final : public TimelineBehaviour
{
public:
    AnimationBehaviour(SceneObject& object, Ref<AnimationClip> clip) : _playback(object, std::move(clip)) {}

    void ProcessFrame(float seconds) override { _playback.Advance(seconds); }

private:
    ClipPlayback _playback;
};

// Activates on construction, so the object is active from the frame that begins the clip. A clip
// of no duration activates and deactivates it within one frame.
class ActivationBehaviour final : public TimelineBehaviour
{
public:
    explicit ActivationBehaviour(SceneObject& object) : _object(&object) { object.SetActive(true); }

    void OnEnd() override
    {
        // The object may have been destroyed during the clip.
        if (_object) {
            _object->SetActive(false);
        }
    }

private:
    Handle<SceneObject> _object;
};

} // namespace

void TargetedTimelineClip::Describe(TypeBuilder<TargetedTimelineClip>& type)
{
    type.Field("target", &TargetedTimelineClip::target);
}

// The name is resolved once per play, so a later change to the references does not redirect a clip
// that has begun. What is thrown here reaches the guard in TimelineDirector::Advance, and the
// other clips go on.
Ref<TimelineBehaviour> TargetedTimelineClip::Begin(TimelineDirector& director) const
{
    SceneObject* object = director.Resolve(target);
    if (!object) {
        throw KeyNotFoundError(fmt::format("The director '{}' has no reference '{}'", director.Owner().Path(), target));
    }
    return BeginOn(*object);
}

void TimelineAnimation::Describe(TypeBuilder<TimelineAnimation>& type)
{
    type.Field("clip", &TimelineAnimation::clip).Required();
}

Ref<TimelineBehaviour> TimelineAnimation::BeginOn(SceneObject& object) const
{
    return New<AnimationBehaviour>(object, clip);
}

Ref<TimelineBehaviour> TimelineActivation::BeginOn(SceneObject& object) const
{
    return New<ActivationBehaviour>(object);
}

void TimelineCall::Describe(TypeBuilder<TimelineCall>& type)
{
    type.Field("method", &TimelineCall::method).Required();
    type.Field("argument", &TimelineCall::argument);
}

Ref<TimelineBehaviour> TimelineCall::BeginOn(SceneObject& object) const
{
    if (!object.SendMessage(method, argument)) {
        throw KeyNotFoundError(fmt::format("No component of '{}' has the method '{}'", object.Path(), method));
    }
    // The call is complete, so there is nothing to process or end.
    return nullptr;
}

} // namespace Engine
