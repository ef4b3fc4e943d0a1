/*
 * Ties an effect's transform to the bullet anchor of an agent's weapon slot. Reset stores the
 * agent's weapon module, and FindAnchor asks it for the anchor. The one-time components copy the
 * anchor's position or rotation during Reset, while the following ones keep the anchor and copy it
 * in each late update.
 */
#include "game/ui/battle/effects/shots/WeaponFxComponents.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/WeaponFxModule.h"

namespace Halberd {

void AbstractWeaponFxComponent::Describe(TypeBuilder<AbstractWeaponFxComponent>& type)
{
    type.Field("weaponSlotType", &Self::_weaponSlotType);
    type.Field("weaponIndex", &Self::_weaponIndex);
}

void AbstractWeaponFxComponent::Reset(Quillon::Agent& agent)
{
    _weaponFxModule = agent.GetModule<WeaponFxModule>().Get();
}

Engine::SceneObject* AbstractWeaponFxComponent::FindAnchor() const
{
    return _weaponFxModule ? _weaponFxModule->GetWeaponBulletAnchor(_weaponSlotType) : nullptr;
}

void InitToWeaponPositionFxComponent::Reset(Quillon::Agent& agent)
{
    AbstractWeaponFxComponent::Reset(agent);
    // Without a muzzle the effect stays where its owner put it.
    if (const Engine::SceneObject* anchor = FindAnchor()) {
        // A world position goes into the local one; for an owner without a parent the two are the
        // same.
        Owner().transform.SetLocalPosition(anchor->transform.Position());
    }
}

void InitToWeaponRotationFxComponent::Reset(Quillon::Agent& agent)
{
    AbstractWeaponFxComponent::Reset(agent);
    if (const Engine::SceneObject* anchor = FindAnchor()) {
        Owner().transform.SetLocalRotation(anchor->transform.Rotation());
    }
}

void AbstractFellowWeaponFxComponent::Reset(Quillon::Agent& agent)
{
    AbstractWeaponFxComponent::Reset(agent);
    // The anchor is looked up only here, so a follower keeps to the one found at reset until it is
    // reset again.
    _anchor = FindAnchor();
    _isPlaying = true;
}

void AbstractFellowWeaponFxComponent::Stop()
{
    _isPlaying = false;
    // With the anchor dropped, a Resume after Stop sets the flag but moves nothing.
    _anchor = nullptr;
}

void AbstractFellowWeaponFxComponent::Pause()
{
    _isPlaying = false;
}

void AbstractFellowWeaponFxComponent::Resume()
{
    _isPlaying = true;
}

void AbstractFellowWeaponFxComponent::OnLateUpdate()
{
    if (_isPlaying && _anchor) {
        Follow(*_anchor);
    }
}

void FellowWeaponPositionFxComponent::Follow(const Engine::SceneObject& anchor)
{
    Owner().transform.SetLocalPosition(anchor.transform.Position());
}

void FellowWeaponRotationFxComponent::Follow(const Engine::SceneObject& anchor)
{
    Owner().transform.SetLocalRotation(anchor.transform.Rotation());
}

} // namespace Halberd
