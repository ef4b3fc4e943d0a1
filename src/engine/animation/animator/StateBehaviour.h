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
    virtual void OnDestroy() {}
};

} // namespace Engine
