#pragma once

#include "engine/animation/clips/AnimationEvent.h"
#include "engine/scene/Component.h"
#include "game/data/animation/AnimationEventModel.h"

namespace Halberd {

/// Passes the events of its object's clips on to the AnimationEventModel, and drops them while there is none.
class AnimationEventListener final : public Component
{
    DECLARE_TYPE(AnimationEventListener, Component);

public:
    static void Describe(TypeBuilder<AnimationEventListener>& type);

    void TriggerAnimationEvent(const AnimationEvent& value);
    void TriggerAnimatrionEventEnum(AnimationEventEnum value);

private:
    void OnStart() override;

    Handle<AnimationEventModel> _animationModel;
};

} // namespace Halberd
