/*
 * Keeps one ground object for the whole program in a global handle, set at start and released on
 * destruction.
 */
#include "game/battle/fx/GlobalFxCollisionGroundBehaviour.h"

#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {
namespace {

struct CollisionGround
{
    Handle<SceneObject> instance;
};

} // namespace

SceneObject* GlobalFxCollisionGroundBehaviour::Instance()
{
    return Global<CollisionGround>().instance.Get();
}

void GlobalFxCollisionGroundBehaviour::OnStart()
{
    Handle<SceneObject>& instance = Global<CollisionGround>().instance;
    // Once the earlier ground is gone, the next one to start takes its place.
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = &Owner();
}

void GlobalFxCollisionGroundBehaviour::OnDestroy()
{
    Handle<SceneObject>& instance = Global<CollisionGround>().instance;
    // A surplus ground is destroyed too, and must not clear the handle of the one that counts.
    if (instance.Get() == &Owner()) {
        instance = nullptr;
    }
}

} // namespace Halberd
