#pragma once

#include "engine/animation/clips/PoseMixer.h"

namespace Engine {

/// One clip being played on one object, without blending. Its root motion is not applied.
class ClipPlayback final : public Object
{
public:
    ClipPlayback(SceneObject& object, Ref<AnimationClip> clip);

    /// Moves on by some seconds, poses the object, and then sends the events that were passed.
    void Advance(float seconds);

    /// A looping clip is never over.
    bool IsOver() const { return !_bound.clip->loop && _time >= 1.0f; }

private:
    Handle<SceneObject> _object;
    PoseMixer _mixer;
    BoundClip _bound;
    float _time = 0.0f;
};

} // namespace Engine
