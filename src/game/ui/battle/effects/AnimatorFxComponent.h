#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Quillon {
class StateMachineWatcher;
}

namespace Halberd {

class AbstractInGameFxBehaviour;

/// Plays one state of its animator on the effect, and stops the effect once that state has played through.
class AnimatorFxComponent final : public Component
{
    DECLARE_TYPE(AnimatorFxComponent, Component);

public:
    static void Describe(TypeBuilder<AnimatorFxComponent>& type);

    /// Checks the set-up and logs what is missing; the effect plays on regardless.
    void Initialize(AbstractInGameFxBehaviour* fxBehaviour);
    /// Shows the object and plays the state from its start.
    void Reset();
    void Stop();
    void Pause();
    void Resume();

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);

private:
    std::string Where() const;

    Handle<Engine::Animator> _animator;
    /// Layer and state, as "Base.Flash".
    std::string _stateFullName;
    Handle<Quillon::StateMachineWatcher> _stateMachineWatcher;
    int _animationHash = -1;
    Handle<AbstractInGameFxBehaviour> _fxBehaviour;
};

} // namespace Halberd
