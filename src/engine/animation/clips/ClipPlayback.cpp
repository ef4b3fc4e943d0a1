/*
 * Steps one clip on one object, using a mixer that gives the clip full weight.
 */
#include "engine/animation/clips/ClipPlayback.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

ClipPlayback::ClipPlayback(SceneObject& object, Ref<AnimationClip> clip)
    : _object(&object), _bound(_mixer.Bind(object, std::move(clip)))
{
}

void ClipPlayback::Advance(float seconds)
{
    // An event may stop or replace this playback, which would otherwise be destroyed in mid-call.
    const Ref<ClipPlayback> keep = this;
    // Half a second of a two-second clip adds 0.25.
    const float from = std::exchange(_time, _time + seconds / _bound.clip->Length());
    _mixer.Gather(_bound, _time, 1.0f);
    _mixer.Override(1.0f);
    _mixer.Apply();
    _bound.clip->VisitEventsBetween(from, _time, [this](const AnimationEvent& event) {
        if (_object) {
            event.Send(*_object);
        }
    });
}

} // namespace Engine
