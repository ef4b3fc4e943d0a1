#pragma once

#include "base/signals/Signal.h"
#include "engine/animation/AnimationName.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Halberd {

/// The animated reticle over a soldier that may be chosen as a target.
class SoldierOrderReticleBehaviour final : public Component
{
    DECLARE_TYPE(SoldierOrderReticleBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierOrderReticleBehaviour>& type);

    /// Restarts the root's content, then plays it in.
    void Appear();
    void PlayAppear();
    /// Only fires the trigger, for a reticle whose object is not shown.
    void DeactivatedAppear();
    void Disappear();
    void Validate();
    void Deactivate();
    void Pause();
    void Unpause();

private:
    void Fire(Engine::AnimationName trigger);

    static constexpr Engine::AnimationName APPEAR{"Appear"};
    static constexpr Engine::AnimationName DISAPPEAR{"Disappear"};
    static constexpr Engine::AnimationName VALIDATE{"Validate"};

    Handle<Engine::Animator> _animator;
    Handle<SceneObject> _root;
};

/// The marker of a soldier that may be chosen as a target: three images and a reticle. A tap on it is reported, so
/// that the player chooses the target by touching its marker.
class SoldierOrderCandidateBehaviour final : public Component, public Engine::PressHandler
{
    DECLARE_TYPE(SoldierOrderCandidateBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierOrderCandidateBehaviour>& type);

    /// Hides the reticle at once. A reticle of the world is put where `objectToFollow` stands at each activation; one
    /// of the canvas stays in its place, since the canvas follows the soldier.
    void InitializeReticle(SceneObject& reticle, SceneObject& objectToFollow);
    void Activate(bool forceDeactivate);
    void Deactivate();
    void PlayValidation();
    void Pause();
    void Unpause();

    bool IsPlaying() const { return _isPlaying; }

    Signal<> tapped;

private:
    void OnDestroy() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void SetImagesEnabled(bool isEnabled);

    Handle<Engine::Image> _image;
    Handle<Engine::Image> _cornerImage;
    Handle<Engine::Image> _smallSquareImage;
    bool _isPlaying = false;
    Handle<SoldierOrderReticleBehaviour> _orderReticleBehaviour;
    Handle<SceneObject> _transformToFollow;
};

} // namespace Halberd
