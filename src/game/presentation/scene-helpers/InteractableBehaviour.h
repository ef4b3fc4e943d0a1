#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "engine/animation/animator/StateBehaviour.h"

namespace Halberd {

/// Says, as its state is entered, whether the animated control may be used in that state.
class InteractableBehaviour final : public StateBehaviour
{
    DECLARE_TYPE(InteractableBehaviour, StateBehaviour);

public:
    static void Describe(TypeBuilder<InteractableBehaviour>& type) { type.Field("interactable", &Self::interactable); }

    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { stateEnter.Execute(*this); }

    bool interactable = false;
    Signal<InteractableBehaviour&> stateEnter;
};

} // namespace Halberd
