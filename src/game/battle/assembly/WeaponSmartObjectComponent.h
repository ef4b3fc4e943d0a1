#pragma once

#include "ai/runtime/smart-objects/AbstractSmartObjectComponent.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class Renderer;
class SceneObject;
} // namespace Engine

namespace Quillon {
class Environment;
}

namespace Halberd {

/// A soldier's weapon: shown while the soldier uses it. Its muzzle flashes stay switched as the shots last set them,
/// but go dark while the battle's world is paused.
class WeaponSmartObjectComponent final : public Quillon::AbstractSmartObjectComponent
{
    DECLARE_TYPE(WeaponSmartObjectComponent, AbstractSmartObjectComponent);

public:
    /// Takes the weapon's particle effects, switched on or not, and its renderers that show now.
    explicit WeaponSmartObjectComponent(Engine::SceneObject& weapon);

    bool Initialize(Quillon::Agent&) override { return true; }
    void Activate(Quillon::Agent& agent) override;

    /// Hides the weapon and its flashes; the flashes' setting is kept.
    void Deactivate(Quillon::Agent& agent) override;

    void ActivateMuzzleFlashes(bool active);
    bool muzzleFlashEnabled() const { return _muzzleFlashEnabled; }

protected:
    void OnDispose() override;

private:
    void SetMuzzleFlashesActive(bool active);
    void SetRenderersEnabled(bool isEnabled);
    void OnWorldPaused(Quillon::Environment& environment);
    void OnWorldResumed(Quillon::Environment& environment);

    std::vector<Handle<Engine::ParticleSystem>> _muzzleFlashParticleSystems;
    std::vector<Handle<Engine::Renderer>> _weaponRenderers;
    bool _muzzleFlashEnabled = false;
    Handle<Quillon::Environment> _environment;
};

} // namespace Halberd
