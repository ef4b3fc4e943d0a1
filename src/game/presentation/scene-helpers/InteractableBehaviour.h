#pragma once

#include "base/object/Event.h"
#include "base/types/Type.h"
#include "engine/animation/animator/StateBehaviour.h"

namespace Halberd {

/// Says, as its state is entered, whether the animated control may be used in that state.
class InteractableBehaviour final : public StateBehaviour
{
    DECLARE_TYPE(InteractableBehaviour, StateBehaviour);

public:
    static void Describe(TypeBuilder<InteractableBehaviour>& type) { type.Field("interactable", &Self::interactable); }

    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { stateEnter.Raise(*this); }

    bool interactable = false;
    Event<InteractableBehaviour&> stateEnter;
};

} // namespace Halberd
