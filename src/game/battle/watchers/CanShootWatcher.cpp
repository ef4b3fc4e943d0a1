/*
 * Sets and removes the CAN_SHOOT tag as an agent's pace changes. Initialize looks for the weapon
 * module or waits for it, BindWeaponModule decides from the weapon config whether the agent needs
 * the tag at all, and after that PaceChangedHandler does the work alone.
 */
#include "game/battle/watchers/CanShootWatcher.h"

#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"

namespace Halberd {

void CanShootWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    if (const Ref<WeaponModule> weaponModule = agent.GetModule<WeaponModule>()) {
        BindWeaponModule(*weaponModule);
        return;
    }
    agent.moduleAdded.Bind({this, &CanShootWatcher::ModuleAddedHandler});
}

void CanShootWatcher::ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* weaponModule = Cast<WeaponModule>(&module)) {
        agent.moduleAdded.Unbind({this, &CanShootWatcher::ModuleAddedHandler});
        BindWeaponModule(*weaponModule);
    }
}

void CanShootWatcher::BindWeaponModule(WeaponModule& weaponModule)
{
    const Ref<Quillon::Agent> agent = weaponModule.owner.Lock();
    // A module without a config is treated like a weapon that fires on the move: pace is not
    // followed and no tag is set.
    if (!agent || !weaponModule.Config() || weaponModule.Config()->canMoveWhileShoot) {
        return;
    }
    if (const Ref<Quillon::LocomotionModule> locomotion = agent->GetModule<Quillon::LocomotionModule>()) {
        locomotion->paceChanged.Bind({this, &CanShootWatcher::PaceChangedHandler});
    }
}

void CanShootWatcher::PaceChangedHandler(Quillon::LocomotionModule& locomotion, const Quillon::Pace& pace)
{
    const Ref<Quillon::Agent> agent = locomotion.owner.Lock();
    if (!agent) {
        return;
    }
    // Pace 0 is standing still; any other pace takes the tag away.
    if (pace.paceId == 0) {
        AddTag(*agent, CAN_SHOOT_TAG);
    } else {
        RemoveTag(*agent, CAN_SHOOT_TAG);
    }
}

void CanShootWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    // The agent may be released while it still waits for its weapon or when its pace is already
    // followed, so both listeners are taken off.
    agent.moduleAdded.Unbind({this, &CanShootWatcher::ModuleAddedHandler});
    if (const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>()) {
        locomotion->paceChanged.Unbind({this, &CanShootWatcher::PaceChangedHandler});
    }
}

} // namespace Halberd
