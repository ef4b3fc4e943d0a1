#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

class LifeBarComponent;
class TextIndicatorManagerComponent;
class ReloadComponent;

/// Faces the way the main camera looks, each time it is enabled.
class CameraBillboard final : public Component
{
    DECLARE_TYPE(CameraBillboard, Component);

public:
    static void Describe(TypeBuilder<CameraBillboard>& type) {}

private:
    void OnEnable() override;
};

/// Keeps turning toward its target, with the world's up. Without a target it disables itself.
class LookAt final : public Component
{
    DECLARE_TYPE(LookAt, Component);

public:
    static void Describe(TypeBuilder<LookAt>& type);

    Handle<SceneObject> toLookAt;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Turn();
};

/// A character canvas in the world: it faces the way the main camera looks, keeps its reload gauge between the
/// character and the camera, and lowers its top widgets when the character crouches.
class CanvasCharacterComponent final : public Component
{
    DECLARE_TYPE(CanvasCharacterComponent, Component);

public:
    static constexpr Vector3 DELTA_HEIGHT_STANDING{0, 180, 0};
    static constexpr Vector3 DELTA_HEIGHT_CROUCHING{0, 120, 0};
    /// How far toward the camera the reload gauge stands out of its parent.
    static constexpr float RELOAD_DELTA_POSITION = 1.25f;

    static void Describe(TypeBuilder<CanvasCharacterComponent>& type);

    void SetHealth(int health);
    void SetCrouchUI();
    void SetStandUI();

    Handle<LifeBarComponent> lifeBar;
    Handle<ReloadComponent> reload;
    Handle<SceneObject> topContainer;
    /// Nothing launches texts through it.
    Handle<TextIndicatorManagerComponent> textIndicatorManager;

private:
    void OnUpdate() override;
};

} // namespace Halberd
