#pragma once

#include "base/object/Handle.h"
#include "base/types/Type.h"
#include "engine/animation/animator/AnimatorStateInfo.h"

#include <limits>

namespace Engine {

class Animator;
class AnimatorRun;

/// Logic that a graph places on a state, or on a machine or layer to hear of every state within. Each animator has its
/// own copy, made from the described fields, and keeps it until it is destroyed or given another graph.
class StateBehaviour : public Object
{
    DECLARE_TYPE(StateBehaviour, Object);

public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}

    /// Whether OnStateUpdate has anything to do for this state. Updates come every frame from every layer, so the
    /// animator asks as the layer updates, and again just before the call, and calls only a behaviour that says yes
    /// both times: one that starts to hear a state while the animator calls back hears it from the next update.
    ///
    /// The answer may rest on the state's names alone, and may change only with HearingChanged: a layer keeps it
    /// for its state until then.
    virtual bool HearsUpdatesOf(const AnimatorStateInfo& state) const { return true; }

    /// The normalised time of a state that it hears before which OnStateUpdate does nothing. The animator asks as the
    /// layer keeps an update, and tells an earlier update only if the answer may have changed before the update is
    /// told, as when a notice told before it starts a count again. The answer may rest on the state's names alone, and
    /// may change only with ActingChanged or HearingChanged.
    virtual float ActsOnUpdatesFrom(const AnimatorStateInfo& state) const
    {
        return -std::numeric_limits<float>::infinity();
    }

    virtual void OnDestroy() {}

protected:
    /// To be called whenever HearsUpdatesOf may answer otherwise for some state. Only the layers of this copy's
    /// animator ask again.
    void HearingChanged();
    /// To be called whenever ActsOnUpdatesFrom may answer otherwise for some state.
    void ActingChanged();
    /// Whether the graph places this copy on a state of this full-path or short-name hash, or on a machine or layer
    /// that holds one: no other state is ever told to it. A graph's own, which is told nothing, answers yes.
    bool LiesOn(int stateHash) const;

private:
    friend class AnimatorRun;

    /// The run that made this copy, which counts the changes of what its behaviours hear, and the copy's index among
    /// them, by which the graph's states name it. None for a graph's own.
    Handle<AnimatorRun> _run;
    int _index = -1;
};

} // namespace Engine
