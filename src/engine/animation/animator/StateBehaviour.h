#pragma once

#include "base/types/Type.h"
#include "engine/animation/animator/AnimatorStateInfo.h"

namespace Engine {

class Animator;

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
    virtual bool HearsUpdatesOf(const AnimatorStateInfo& state) const { return true; }
    virtual void OnDestroy() {}
};

} // namespace Engine
