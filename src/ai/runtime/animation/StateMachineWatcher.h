#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "engine/animation/animator/StateBehaviour.h"

#include <limits>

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
    /// short name. Saying so again, or stopping twice, changes nothing, and so does a state that the graph does not
    /// place this copy on, which it is never told of.
    void SetHearing(Object& listener, int stateHash, bool isHearing);

    /// The same for the updates of every state.
    void SetHearingEvery(Object& listener, bool isHearing);

    /// Says that a listener acts on no update of a state that it hears, by the same hash, before a normalised time.
    /// An update comes before the earliest such time of every listener of its state is not raised. The time is asked
    /// as each update is raised, after the notices before it have been told, so a listener must only say it again
    /// whenever the time from which it acts changes. It holds until the listener stops hearing the state: one that
    /// hears it again hears every update. A listener must act only on updates of the states that it hears.
    void SetHearingFrom(Object& listener, int stateHash, float normalizedTime);

    /// Whether a state by this hash is ever told to this copy: asked of the graph once for each hash.
    bool IsToldOf(int stateHash);

    bool HearsUpdatesOf(const AnimatorStateInfo& state) const override;
    float ActsOnUpdatesFrom(const AnimatorStateInfo& state) const override;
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

        /// The normalised time of the state from which the listener acts.
        float actsFrom = -std::numeric_limits<float>::infinity();
    };

    struct Hearers
    {
        int count = 0;

        /// The earliest normalised time from which one of them acts.
        float actsFrom = -std::numeric_limits<float>::infinity();
    };

    void SetHearing(const Hearing& hearing, bool isHearing);
    int IndexOf(const Handle<Object>& listener, std::optional<int> stateHash) const;

    /// Works out the earliest time from which a listener of a state acts, the state heard by this hash.
    void UpdateActsFrom(int stateHash);

    /// Whether no listener of the state acts on an update at this time.
    bool IsIdleUpdate(const AnimatorStateInfo& state);

    /// The earliest time from which a listener of the state acts, by either of its hashes, infinity for none.
    float ActsFrom(const AnimatorStateInfo& state) const;

    std::vector<Hearing> _hearings;

    /// The listeners of each state, and how many hear every state.
    OrderedMap<int, Hearers> _hearers;
    /// The graph's answers, by hash: a soldier's module hears a clip's end on each of its watchers, and one of them
    /// lies on the clip's state.
    OrderedMap<int, bool> _toldOf;
    int _everyStateHearers = 0;

    /// Forgets the time asked about last, and tells the animator that the times from which listeners act have changed.
    void ForgetActing();

    /// The state whose update was asked about last, and the time from which its listeners act. A layer tells of the
    /// same state frame after frame, so this spares looking it up by both its hashes each time. Forgotten whenever a
    /// hearing changes.
    struct LastAsked
    {
        int fullPathHash = 0;
        int shortNameHash = 0;
        float actsFrom = 0.0f;
        bool isKnown = false;
    };
    LastAsked _lastAsked;
};

} // namespace Quillon
