/*
 * Holds a soldier's animation names and a fixed list of tags, and reports itself ready once five
 * other modules are on its owner. Initialize checks for them at once and, if one is missing,
 * listens to moduleAdded until the set is whole.
 */
#include "game/battle/modules/NonInPlaceModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"

namespace Halberd {

NonInPlaceModule::NonInPlaceModule(std::vector<std::string> notInPlaceAnimationNames)
    : TAG_BREACKERS({"STUN", "STUNNED", "BURST", "HOLD", "HOLD_RUNNING", "AIRSTRIKE_EXPLOSION", "ROOT", "HACK"}),
      _notInPlaceAnimationNames(std::move(notInPlaceAnimationNames))
{
}

void NonInPlaceModule::Initialize(Quillon::Environment&)
{
    if (HasAllModules()) {
        _isReady = true;
    } else {
        owner->moduleAdded.Bind({this, &NonInPlaceModule::OnModuleAdded});
    }
}

bool NonInPlaceModule::HasAllModules() const
{
    // The full set is looked up on each call, so the order in which the modules arrive does not
    // matter.
    return owner->GetModule<Quillon::LocomotionModule>() && owner->GetModule<Quillon::AnimationModule>() &&
           owner->GetModule<Quillon::ArchetypeModule>() && owner->GetModule<Quillon::BlackboardModule>() &&
           owner->GetModule<SoldierAnimationModule>();
}

void NonInPlaceModule::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule&)
{
    if (!_isReady && HasAllModules()) {
        // One complete set is enough: `_isReady` is not set back to false afterwards.
        agent.moduleAdded.Unbind({this, &NonInPlaceModule::OnModuleAdded});
        _isReady = true;
    }
}

void NonInPlaceModule::OnDispose()
{
    AbstractModule::OnDispose();
    // Guards against an owner that is already null when the module is disposed.
    if (owner) {
        owner->moduleAdded.UnbindAll(this);
    }
    _notInPlaceAnimationNames.clear();
}

} // namespace Halberd
