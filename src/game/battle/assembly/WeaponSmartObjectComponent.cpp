/*
 * Shows and hides a weapon's renderers and muzzle flashes as its smart object is activated and
 * deactivated. The effects and renderers are gathered once, at construction, and the switching
 * methods then walk those lists. The wanted state of the flashes is held apart from what is shown,
 * so the pause and resume handlers can darken them and bring them back.
 */
#include "game/battle/assembly/WeaponSmartObjectComponent.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

WeaponSmartObjectComponent::WeaponSmartObjectComponent(Engine::SceneObject& weapon)
{
    for (Engine::ParticleSystem* flash :
         weapon.GetComponentsInChildren<Engine::ParticleSystem>(Engine::Inactive::INCLUDE)) {
        _muzzleFlashParticleSystems.emplace_back(flash);
    }
    for (Engine::Renderer* renderer : weapon.GetComponentsInChildren<Engine::Renderer>()) {
        _weaponRenderers.emplace_back(renderer);
    }
    // With no environment at index 0 nothing is bound, and the weapon still shows and hides but
    // does not react to a pause.
    if (const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0)) {
        _environment = world.Get();
        world->paused.Bind({this, &WeaponSmartObjectComponent::OnWorldPaused});
        world->resumed.Bind({this, &WeaponSmartObjectComponent::OnWorldResumed});
    }
}

void WeaponSmartObjectComponent::Activate(Quillon::Agent&)
{
    SetRenderersEnabled(true);
}

void WeaponSmartObjectComponent::Deactivate(Quillon::Agent&)
{
    // Goes through the inner helper, not `ActivateMuzzleFlashes`, which would overwrite the
    // remembered setting.
    SetMuzzleFlashesActive(false);
    SetRenderersEnabled(false);
}

void WeaponSmartObjectComponent::ActivateMuzzleFlashes(bool active)
{
    SetMuzzleFlashesActive(active);
    _muzzleFlashEnabled = active;
}

void WeaponSmartObjectComponent::SetMuzzleFlashesActive(bool active)
{
    for (const Handle<Engine::ParticleSystem>& flash : _muzzleFlashParticleSystems) {
        // The handles don't own the effects, so one that was destroyed in the meantime is skipped.
        if (flash) {
            flash->Owner().SetActive(active);
        }
    }
}

void WeaponSmartObjectComponent::SetRenderersEnabled(bool isEnabled)
{
    for (const Handle<Engine::Renderer>& renderer : _weaponRenderers) {
        if (renderer) {
            renderer->SetEnabled(isEnabled);
        }
    }
}

void WeaponSmartObjectComponent::OnWorldPaused(Quillon::Environment&)
{
    // The flag is left as it is, since the resume handler reads it to decide whether to light the
    // flashes again.
    if (_muzzleFlashEnabled) {
        SetMuzzleFlashesActive(false);
    }
}

void WeaponSmartObjectComponent::OnWorldResumed(Quillon::Environment&)
{
    if (_muzzleFlashEnabled) {
        SetMuzzleFlashesActive(true);
    }
}

void WeaponSmartObjectComponent::OnDispose()
{
    // The environment can outlive this component, so its signals must drop their bindings to it
    // here; if the environment went first, there is nothing to unbind.
    if (const Ref<Quillon::Environment> world = _environment.Get()) {
        world->paused.UnbindAll(this);
        world->resumed.UnbindAll(this);
    }
    _environment.Reset();
    _muzzleFlashParticleSystems.clear();
    _weaponRenderers.clear();
}

} // namespace Halberd
