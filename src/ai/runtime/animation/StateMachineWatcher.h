#pragma once

#include "base/signals/Signal.h"
#include "engine/animation/animator/StateBehaviour.h"

namespace Quillon {

/// Placed by an animator graph on the states that the AI waits for. The animation module listens to it.
class StateMachineWatcher final : public StateBehaviour
{
    DECLARE_TYPE(StateMachineWatcher, StateBehaviour);

public:
    Signal<> destroyed;
    Signal<Animator&, const AnimatorStateInfo&> stateEnter;
    Signal<Animator&, const AnimatorStateInfo&> stateExit;
    Signal<Animator&, const AnimatorStateInfo&> stateUpdate;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnDestroy() override;
};

} // namespace Quillon
