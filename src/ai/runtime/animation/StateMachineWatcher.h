#pragma once

#include "base/containers/OrderedMap.h"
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

    /// Raised only for the states that some listener hears (SetHearing, SetHearingEvery): updates come every frame
    /// from every layer, and most states have nobody waiting on them. Binding to it alone hears nothing.
    Signal<Animator&, const AnimatorStateInfo&> stateUpdate;

    /// Says whether a listener of `stateUpdate` wants the updates of a state, by the hash of its full path or of its
    /// short name. Saying so again, or stopping twice, changes nothing.
    void SetHearing(Object& listener, int stateHash, bool isHearing);

    /// The same for the updates of every state.
    void SetHearingEvery(Object& listener, bool isHearing);

    bool HearsUpdatesOf(const AnimatorStateInfo& state) const override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnDestroy() override;

private:
    struct Hearing
    {
        Handle<Object> listener;

        /// None for every state.
        std::optional<int> stateHash;

        bool operator==(const Hearing&) const = default;
    };

    void SetHearing(const Hearing& hearing, bool isHearing);

    std::vector<Hearing> _hearings;

    /// How many listeners hear each state, and every state.
    OrderedMap<int, int> _hearers;
    int _everyStateHearers = 0;
};

} // namespace Quillon
