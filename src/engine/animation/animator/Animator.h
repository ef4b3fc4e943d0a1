#pragma once

#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/animator/StateBehaviour.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

class AnimatorRun;

/// Plays a graph of states on its object and those beneath it. It drives the battle, so it always runs in full, seen
/// or not. See docs/animation.md.
///
/// Disabling it freezes it and tells nobody. Deactivating its object returns it to its first states and parameters,
/// unless `keepStateOnDisable` is set. Without a controller it ignores writes and has no layers.
///
/// It begins a cache line, and what each frame's update reads of it follows the component's own flags on that line.
class alignas(64) Animator final : public Component
{
    DECLARE_TYPE(Animator, Component);

public:
    static constexpr int ANY_LAYER = -1;

    static void Describe(TypeBuilder<Animator>& type);

    const Ref<AnimatorController>& Controller() const { return _controller; }

    /// One of the same graph, such as an override controller, keeps the states, parameters and behaviours.
    void SetController(Ref<AnimatorController> controller);

    // Any parameter may be read or written as any kind. An unknown one is ignored and reads as zero.

    float GetFloat(AnimationName parameter) const;
    int GetInteger(AnimationName parameter) const;
    bool GetBool(AnimationName parameter) const;
    void SetFloat(AnimationName parameter, float value);
    void SetInteger(AnimationName parameter, int value);
    void SetBool(AnimationName parameter, bool value);

    /// A trigger stays set until a transition uses it, and every layer sees it in that update.
    void SetTrigger(AnimationName parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimationName parameter) { SetBool(parameter, false); }

    /// Jumps to a state, by full path or short name, in the first layer that has it. Without a time, a state that is
    /// current just plays on. The pose and the callbacks follow in the next update. An unknown state gives a warning.
    void Play(AnimationName state, int layer = ANY_LAYER, std::optional<float> normalizedTime = std::nullopt);

    /// Advances at once, even when disabled: takes transitions, poses and moves the object, and then calls back.
    void Update(float seconds);

    /// Looks the animated objects up afresh, after children have come or gone.
    void Rebind();

    int LayerCount() const;

    /// -1 for an unknown name.
    int GetLayerIndex(std::string_view layerName) const;

    // A layer that does not exist has no weight, no state and no transition.

    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The state entered last. It is current from the start of the transition that leads to it.
    AnimatorStateInfo GetCurrentState(int layer) const;

    /// The state that a running transition leads to; otherwise no state.
    AnimatorStateInfo GetNextState(int layer) const;

    /// A transition runs while it fades, and at least until the update after the one that took it.
    bool IsInTransition(int layer) const;
    bool IsInTransition(int layer, std::string_view transitionName) const;

    /// This animator's own state behaviours, layer by layer, a machine's before those of its states.
    std::span<const Ref<StateBehaviour>> Behaviours() const;

    template <class T>
    std::vector<T*> GetBehaviours() const
    {
        std::vector<T*> found;
        for (const Ref<StateBehaviour>& behaviour : Behaviours()) {
            if (T* match = Cast<T>(behaviour)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The first of its class, or null.
    template <class T>
    T* GetBehaviour() const
    {
        const std::vector<T*> found = GetBehaviours<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Each update reads these two and the run, so the three come first and fill the rest of the first line: the
    // flag in the component's last padding, the speed beside it.

    /// Lets the clips' root motion move and turn the object.
    bool applyRootMotion = false;
    float speed = 1.0f;

private:
    Ref<AnimatorRun> _run;

public:
    bool keepStateOnDisable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Advance();

    Ref<AnimatorController> _controller;
};

} // namespace Engine
