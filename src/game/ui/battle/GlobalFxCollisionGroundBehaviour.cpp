/*
 * Keeps one shared handle to the ground enabled last. Enabling overwrites it; disabling clears it
 * only while it still names that component, so disabling an old ground leaves its successor in
 * place.
 */
#include "game/ui/battle/GlobalFxCollisionGroundBehaviour.h"

#include "base/object/Global.h"

namespace Halberd {
namespace {

struct CollisionGround
{
    Handle<GlobalFxCollisionGroundBehaviour> instance;
};

} // namespace

GlobalFxCollisionGroundBehaviour* GlobalFxCollisionGroundBehaviour::Instance()
{
    return Global<CollisionGround>().instance.Get();
}

void GlobalFxCollisionGroundBehaviour::OnEnable()
{
    Global<CollisionGround>().instance = this;
}

void GlobalFxCollisionGroundBehaviour::OnDisable()
{
    Handle<GlobalFxCollisionGroundBehaviour>& instance = Global<CollisionGround>().instance;
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

} // namespace Halberd
