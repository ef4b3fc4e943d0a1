#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/math/Vector.h"
#include "game/battle/fx/WeaponPresentation.h"

#include <array>

namespace Engine {
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Quillon {
class SmartObject;
}

namespace Halberd {

class TargetModule;
class WeaponConfig;
class WeaponFxConfig;
class WeaponModule;
struct WeaponFx;

/// Draws a soldier's gunfire: for every shot a muzzle flash at the weapon's bullet anchor, a tracer to the impact and
/// the impact itself, on the target's body (its head for a critical shot), as a deflection off a target that reflects
/// bullets, or for a miss on a nearby cover, on the ground or nowhere. Each soldier owns one object of each of the five
/// effects, which every shot places anew and makes emit one particle. It also holds the soldier's anchors.
class WeaponFxModule final : public Quillon::AbstractModule, public IShootingFxSource
{
    DECLARE_TYPE(WeaponFxModule, AbstractModule);

public:
    static constexpr char BULLET_ROOT_ANCHOR_NAME[] = "BulletRoot";
    static constexpr char SPINE_ANCHOR_NAME[] = "Bip Spine1";
    static constexpr char HEAD_ANCHOR_NAME[] = "Bip Head";

    /// The distance from the aim point to a cover, squared, when no cover was struck before.
    static constexpr float NO_COVER_DISTANCE = 1000;

    explicit WeaponFxModule(Ref<WeaponConfig> weapon);

    /// This soldier deflects the bullets that strike it, and sends them back with a wider spread.
    bool isReflecting = false;
    bool returnToSender = false;

    /// Takes the weapon's "BulletRoot" as the slot's anchor; the main weapon's also gets the effect objects.
    void AddWeaponAnchors(WeaponSlot slot, Engine::SceneObject& weaponAnchor);
    Engine::SceneObject* GetWeaponBulletAnchor(WeaponSlot slot) const override;
    Engine::SceneObject* HeadAnchor() const { return _headAnchor.Get(); }
    Engine::SceneObject* SpineAnchor() const { return _spineAnchor.Get(); }

    void ActivateShootingFX(bool criticalShot, bool hasMissed) override;

    /// The five effects of the main weapon: muzzle flash, bullet, character impact, ground impact and reflected bullet.
    Engine::ParticleSystem* Effect(int index) const { return _effects.at(index).Get(); }

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    enum EffectIndex
    {
        MUZZLE_FLASH,
        BULLET,
        CHARACTER_IMPACT,
        GROUND_IMPACT,
        REFLECTED_BULLET,
        EFFECT_COUNT
    };

    enum class Impact
    {
        BODY,
        COVER,
        GROUND,
        NONE
    };

    void CreateEffects();
    void DestroyEffects();
    Impact MissedAimPoint(Vector3 muzzle, Vector3& aim);
    static void Place(Engine::ParticleSystem* effect, Vector3 position, Vector3 eulerAngles);
    void OnPaused(Quillon::Environment& environment);
    void OnResumed(Quillon::Environment& environment);

    Handle<Quillon::Environment> _environment;
    Handle<TargetModule> _targetModule;
    Handle<WeaponModule> _weaponModule;
    Ref<WeaponConfig> _weapon;
    Ref<WeaponFxConfig> _weaponFxConfig;
    const WeaponFx* _weaponFx = nullptr;
    std::array<Handle<Engine::SceneObject>, 3> _bulletAnchors;
    Handle<Engine::SceneObject> _spineAnchor;
    Handle<Engine::SceneObject> _headAnchor;
    std::array<Handle<Engine::ParticleSystem>, EFFECT_COUNT> _effects;
    std::vector<Ref<Quillon::SmartObject>> _covers;
    Ref<Quillon::SmartObject> _lastCover;
};

} // namespace Halberd
