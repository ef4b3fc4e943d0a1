#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

namespace Engine {
struct AnimationEvent;
}

namespace Halberd {

enum class AnimationEventEnum
{
    GACHA_BOX_WILL_TOUCH_GROUND,
    TEST,
};
ENUM_NAMES(AnimationEventEnum, GACHA_BOX_WILL_TOUCH_GROUND, TEST)

/// Hands the events of animation clips to listeners outside the animated object.
class AnimationEventModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(AnimationEventModel, Object);

public:
    void Reset() override {}
    void Destroy() override {}

    Signal<const AnimationEvent&> animationEventTriggered;
    Signal<AnimationEventEnum> animationEventEnumTriggered;
};

} // namespace Halberd
