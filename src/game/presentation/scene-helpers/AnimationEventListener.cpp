/*
 * Registers two handlers by name and forwards what each receives, an AnimationEvent or an enum
 * value, to its own member of the model. The model is looked up in OnStart, so a call that comes
 * before then has no effect.
 */
#include "game/presentation/scene-helpers/AnimationEventListener.h"

#include "base/types/Type.h"
#include "game/data/bridge/TesselBridge.h"

namespace Halberd {

void AnimationEventListener::Describe(TypeBuilder<AnimationEventListener>& type)
{
    type.Method("TriggerAnimationEvent", &Self::TriggerAnimationEvent);
    type.Method("TriggerAnimatrionEventEnum", &Self::TriggerAnimatrionEventEnum);
}

void AnimationEventListener::OnStart()
{
    _animationModel = GetTesselModel<AnimationEventModel>(this);
}

void AnimationEventListener::TriggerAnimationEvent(const AnimationEvent& value)
{
    if (_animationModel) {
        _animationModel->animationEventTriggered.Execute(value);
    }
}

void AnimationEventListener::TriggerAnimatrionEventEnum(AnimationEventEnum value)
{
    if (_animationModel) {
        _animationModel->animationEventEnumTriggered.Execute(value);
    }
}

} // namespace Halberd
