/*
 * Shows the shots of a soldier's main weapon with particle systems that are created once and moved
 * for each shot. Initialize collects the anchors, modules and covers, and AddWeaponAnchors stores
 * the muzzle points and creates the effects when the main weapon arrives. ActivateShootingFX then
 * picks an aim point on the target, lets MissedAimPoint move it for a miss, and places the flash,
 * the bullet and the matching impact. Pausing the environment pauses the effects, and Reset and
 * OnDispose destroy them.
 */
#include "game/battle/modules/WeaponFxModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/fx/GlobalFxCollisionGroundBehaviour.h"
#include "game/battle/fx/WeaponFxConfig.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"

namespace Halberd {
namespace {

constexpr char COVER_LAYER[] = "Cover";

float Draw(MinMax<float> range)
{
    return Global<Random>().Range(range.min, range.max);
}

// Draws evenly to both sides: a maximum of 5 gives an angle from -5 to 5.
float DrawSpread(float maxAngle)
{
    return Global<Random>().Range(-maxAngle, maxAngle);
}

/// The node that a cover's position is taken from: the parent of its scene object, or that object itself.
Vector3 CoverPosition(const Quillon::SmartObject& cover)
{
    if (!cover.actor) {
        return Math::ZERO;
    }
    const Engine::SceneObject* node = cover.actor->Parent() ? cover.actor->Parent() : cover.actor.Get();
    return node->transform.Position();
}

} // namespace

WeaponFxModule::WeaponFxModule(Ref<WeaponConfig> weapon)
    : _weapon(std::move(weapon)), _weaponFxConfig(Engine::Resources::Load<WeaponFxConfig>(WeaponFxConfig::PATH))
{
    // Without the config _weaponFx stays unset, and CreateEffects then makes nothing.
    if (_weaponFxConfig) {
        _weaponFx = &_weaponFxConfig->GetWeaponFx(_weapon->weaponFamilyId);
    }
}

void WeaponFxModule::Initialize(Quillon::Environment& environment)
{
    _environment = &environment;
    // Without a body both anchors stay empty, and shooters aim at other points instead.
    if (owner->HasBody()) {
        _spineAnchor = owner->actor->sceneObject->FindDescendant(SPINE_ANCHOR_NAME);
        _headAnchor = owner->actor->sceneObject->FindDescendant(HEAD_ANCHOR_NAME);
    }
    _targetModule = owner->GetModule<TargetModule>();
    _weaponModule = owner->GetModule<WeaponModule>();
    environment.paused.Bind({this, &WeaponFxModule::OnPaused});
    environment.resumed.Bind({this, &WeaponFxModule::OnResumed});
    // The covers are collected once; one added to the layer later is not considered for misses.
    _covers = environment.GetSmartObjectsByLayer(COVER_LAYER);
}

void WeaponFxModule::AddWeaponAnchors(WeaponSlot slot, Engine::SceneObject& weaponAnchor)
{
    // The given object may itself be the bullet root, which a search of its descendants might not
    // find.
    Engine::SceneObject* bulletRoot = weaponAnchor.Name() == BULLET_ROOT_ANCHOR_NAME
                                          ? &weaponAnchor
                                          : weaponAnchor.FindDescendant(BULLET_ROOT_ANCHOR_NAME);
    const int index = static_cast<int>(slot);
    if (!bulletRoot || index < 0 || index >= static_cast<int>(_bulletAnchors.size())) {
        return;
    }
    _bulletAnchors[index] = bulletRoot;
    // Only the main weapon has effects here; other slots just store their muzzle point.
    if (slot == WeaponSlot::MAIN) {
        CreateEffects();
    }
}

Engine::SceneObject* WeaponFxModule::GetWeaponBulletAnchor(WeaponSlot slot) const
{
    const int index = static_cast<int>(slot);
    return index >= 0 && index < static_cast<int>(_bulletAnchors.size()) ? _bulletAnchors[index].Get() : nullptr;
}

void WeaponFxModule::CreateEffects()
{
    if (!_weaponFx) {
        return;
    }
    // A second main weapon anchor would otherwise leave the earlier effects in the scene.
    DestroyEffects();
    // The order must match the constants that index _effects, such as MUZZLE_FLASH and BULLET.
    const std::array<std::string, EFFECT_COUNT> paths = {
        _weaponFx->GetMuzzleFlashTemplatePath(), _weaponFx->GetBulletTemplatePath(),
        _weaponFx->GetCharacterImpactTemplatePath(), _weaponFx->GetGroundImpactTemplatePath(),
        _weaponFx->GetReflectedBulletTemplatePath()};
    for (int index = 0; index < EFFECT_COUNT; ++index) {
        const Ref<Engine::Template> effectTemplate = Engine::Resources::Load<Engine::Template>(paths[index]);
        if (!effectTemplate) {
            LiveLogger::LogWarning("No effect template exists at " + paths[index]);
            // One missing template leaves its entry empty, and the remaining effects are still
            // made.
            continue;
        }
        Engine::SceneObject& made = Engine::Instantiate(*effectTemplate);
        made.transform.SetLocalPosition(Math::ZERO);
        made.transform.SetLocalRotation(Math::IDENTITY);
        made.transform.SetLocalScale(Math::ONE);
        _effects[index] = made.GetComponentInChildren<Engine::ParticleSystem>();
    }

    // The flash's sparks bounce on the battle's ground.
    SceneObject* ground = GlobalFxCollisionGroundBehaviour::Instance();
    if (!ground || !_effects[MUZZLE_FLASH]) {
        return;
    }
    for (Engine::ParticleSystem* particles :
         _effects[MUZZLE_FLASH]->Owner().GetComponentsInChildren<Engine::ParticleSystem>()) {
        if (particles->Collision().isEnabled) {
            // The settings are copied, changed and written back with SetCollision; changing the
            // copy alone would not reach the particle system.
            Engine::ParticleCollision collision = particles->Collision();
            collision.SetPlane(0, ground);
            particles->SetCollision(std::move(collision));
        }
    }
}

void WeaponFxModule::DestroyEffects()
{
    for (Handle<Engine::ParticleSystem>& effect : _effects) {
        if (effect) {
            effect->Owner().Destroy();
        }
        effect = nullptr;
    }
}

void WeaponFxModule::ActivateShootingFX(bool criticalShot, bool hasMissed)
{
    if (!_targetModule || !_bulletAnchors[0]) {
        return;
    }
    const Handle<Quillon::Agent>& target = _targetModule->TargetAgent();
    if (!target || !target->HasBody()) {
        return;
    }
    // The target's own module supplies its head and spine anchors and tells whether it reflects
    // shots, so a target without one gets no effects.
    const Ref<WeaponFxModule> targetFx = target->GetModule<WeaponFxModule>();
    if (!targetFx || !_weaponFxConfig) {
        return;
    }
    const WeaponFxConfig& config = *_weaponFxConfig;
    const Vector3 muzzle = _bulletAnchors[0]->transform.Position();

    // The aim falls back step by step: the head for a critical shot, else the spine, else the
    // body's own position.
    Vector3 aim = target->actor->sceneObject->transform.Position();
    if (criticalShot && targetFx->HeadAnchor()) {
        aim = targetFx->HeadAnchor()->transform.Position();
    } else if (targetFx->SpineAnchor()) {
        aim = targetFx->SpineAnchor()->transform.Position();
    }

    Impact impact = Impact::BODY;
    if (!hasMissed) {
        // Basic hits are scattered around the aim point, while a critical hit stays exactly on it.
        if (!criticalShot) {
            aim.y += Draw(config.BasicShotYOffset);
            aim.z += Draw(config.BasicShotZOffset);
        }
    } else {
        impact = MissedAimPoint(muzzle, aim);
    }

    // The rotation looks from the aim point back to the muzzle, so impacts face the shooter. The
    // flash sits at the other end and is turned by 180 degrees around x to face the target.
    const Vector3 euler = Math::ToEuler(Math::LookRotation(muzzle - aim, Math::UP));
    Place(_effects[MUZZLE_FLASH].Get(), muzzle, euler + Vector3{180, 0, 0});
    if (Engine::ParticleSystem* bullet = _effects[BULLET].Get()) {
        // The tracer lives as long as its flight.
        const float speed = bullet->startSpeed.max;
        // At a speed of 60, a target 30 units away gives a lifetime of 0.5 seconds. A speed of 0
        // keeps the template's lifetime and avoids a division by zero.
        if (speed > 0) {
            bullet->startLifetime = Math::Distance(muzzle, aim) / speed;
        }
        bullet->Owner().transform.SetPosition(muzzle);
        bullet->Owner().transform.LookAt(aim);
        bullet->Emit(1);
    }

    switch (impact) {
    case Impact::BODY:
        // A reflecting target shows the bullet leaving again instead of a body impact, with a
        // spread chosen by its returnToSender flag.
        if (targetFx->isReflecting) {
            const float spread =
                targetFx->returnToSender ? config.ReturnToSenderRandomMaxAngle : config.ReflectRandomMaxAngle;
            const float x = euler.x + DrawSpread(spread);
            const float y = euler.y + DrawSpread(spread);
            Place(_effects[REFLECTED_BULLET].Get(), aim, {x, y, euler.z});
        } else {
            Place(_effects[CHARACTER_IMPACT].Get(), aim, euler);
        }
        break;
    case Impact::COVER:
    case Impact::GROUND: {
        const float spread = config.CoverOrGroundImpactRandomRotationMaxAngle;
        const float x = euler.x + DrawSpread(spread);
        // A ground impact is also turned half around y; a cover impact keeps facing the shooter.
        const float y = euler.y + DrawSpread(spread) + (impact == Impact::GROUND ? 180.0f : 0.0f);
        Place(_effects[GROUND_IMPACT].Get(), aim, {x, y, euler.z});
        break;
    }
    // The shot ends in the air, so only the flash and the bullet are seen.
    case Impact::NONE:
        break;
    }
}

// Moves the aim of a missed shot to a nearby cover, to the ground or into the air, and tells
// which. The caller must have checked _weaponFxConfig, which is used here without a test.
WeaponFxModule::Impact WeaponFxModule::MissedAimPoint(Vector3 muzzle, Vector3& aim)
{
    const WeaponFxConfig& config = *_weaponFxConfig;
    // The last cover is tried first, and the full search runs only when it is out of reach.
    // Distances are squared here, so a CoverHitFurthestDistance of 9 reaches covers less than 3
    // units from the aim point.
    float nearest = _lastCover ? Math::LengthSquared(aim - CoverPosition(*_lastCover)) : NO_COVER_DISTANCE;
    if (nearest >= config.CoverHitFurthestDistance) {
        for (const Ref<Quillon::SmartObject>& cover : _covers) {
            const float distance = Math::LengthSquared(aim - CoverPosition(*cover));
            if (distance < nearest) {
                nearest = distance;
                _lastCover = cover;
            }
        }
    }

    // The chance is drawn only when a cover is in reach; a failed draw falls through to the ground
    // or air miss.
    if (nearest < config.CoverHitFurthestDistance && _lastCover && Global<Random>().Value() <= config.CoverHitChance) {
        const Vector3 centre = CoverPosition(*_lastCover);
        const float length = Math::Distance(centre, muzzle);
        // Puts the impact on the muzzle's side of the cover, CoverSize away from its centre: a
        // size of 0.5 at a length of 10 gives a share of 0.05. The cap keeps the point from
        // passing the muzzle, and a length of 0 skips the division.
        const float share = length > 0 ? std::min(config.CoverSize / length, 1.0f) : 1.0f;
        const Vector3 front = centre + (muzzle - centre) * share;
        aim = {front.x, front.y + Draw(config.CoverImpactRandomYPosition),
               front.z + Draw(config.CoverImpactRandomZPosition)};
        return Impact::COVER;
    }

    // One sign serves both axes: a range of 1 to 2 becomes -1 to -2 for x, and z is mirrored with
    // it.
    const float side = Global<Random>().Value() > 0.5f ? -1.0f : 1.0f;
    aim.x += Global<Random>().Range(side * config.GroundImpactRandomXDistance.min,
                                    side * config.GroundImpactRandomXDistance.max);
    aim.z += Global<Random>().Range(side * config.GroundImpactRandomZDistance.min,
                                    side * config.GroundImpactRandomZDistance.max);
    if (Global<Random>().Value() <= config.GroundHitChance) {
        aim.y = 0;
        return Impact::GROUND;
    }
    // The bullet still flies to this point, because the caller aims it after this method returns.
    aim.y = Draw(config.AirImpactHeight);
    return Impact::NONE;
}

void WeaponFxModule::Place(Engine::ParticleSystem* effect, Vector3 position, Vector3 eulerAngles)
{
    // A missing template leaves its part of the shot out.
    if (!effect) {
        return;
    }
    effect->Owner().transform.SetPosition(position);
    effect->Owner().transform.SetEulerAngles(eulerAngles);
    effect->Emit(1);
}

void WeaponFxModule::OnPaused(Quillon::Environment&)
{
    for (const Handle<Engine::ParticleSystem>& effect : _effects) {
        if (effect) {
            effect->Pause();
        }
    }
}

void WeaponFxModule::OnResumed(Quillon::Environment&)
{
    for (const Handle<Engine::ParticleSystem>& effect : _effects) {
        // Only paused effects are continued, so resuming does not start others.
        if (effect && effect->IsPaused()) {
            effect->Play();
        }
    }
}

void WeaponFxModule::Reset()
{
    AbstractModule::Reset();
    // The handlers go before the effects, so a later pause or resume no longer reaches this
    // module.
    if (_environment) {
        _environment->paused.UnbindAll(this);
        _environment->resumed.UnbindAll(this);
    }
    DestroyEffects();
}

void WeaponFxModule::OnDispose()
{
    AbstractModule::OnDispose();
    // Unbinding needs the environment handle, so it comes before the handle is cleared, and it
    // does not rely on Reset having run.
    if (_environment) {
        _environment->paused.UnbindAll(this);
        _environment->resumed.UnbindAll(this);
    }
    DestroyEffects();
    _environment = nullptr;
    _targetModule = nullptr;
    _weaponModule = nullptr;
    _weapon = nullptr;
    _weaponFxConfig = nullptr;
    _weaponFx = nullptr;
    _bulletAnchors = {};
    _spineAnchor = nullptr;
    _headAnchor = nullptr;
    _lastCover = nullptr;
    _covers.clear();
}

} // namespace Halberd
