/*
 * Manages one use of a pooled hexagon, from being taken out of the pool to being freed. Initialize
 * binds it to the environment and its pool object, OnTarget starts the landing, and DisableObject
 * ends the use. The pause handlers act on the animator's speed alone, so its flags survive a
 * pause.
 */
#include "game/ui/battle/buffs/BuffTravelingIconBehaviour.h"

#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/pools/BattlePoolObjects.h"

namespace Halberd {

void BuffTravelingIconBehaviour::Describe(TypeBuilder<BuffTravelingIconBehaviour>& type)
{
    type.Field("buffIcon", &Self::_buffIcon).Required();
    type.Field("animator", &Self::_animator);
    type.Field("iconImages", &Self::_iconImages);
    type.Method("DisableObject", &Self::DisableObject);
}

void BuffTravelingIconBehaviour::Initialize(Quillon::Environment& environment, BattleUIPoolObject& poolObject)
{
    // Drops the bindings of an earlier use, which may have been to another environment.
    Unbind();
    _environment = &environment;
    _travelingIcon = &poolObject;
    environment.paused.SetBound({this, &Self::OnPaused}, true);
    environment.resumed.SetBound({this, &Self::OnResumed}, true);
    if (_animator) {
        // The last use may have ended while paused, which would leave the speed at 0.
        _animator->speed = 1;
        // A pooled icon starts its next flight afresh.
        for (const char* flag : {"Source", "Translation", ONTARGET_BOOL}) {
            _animator->SetBool(flag, false);
        }
    }
}

void BuffTravelingIconBehaviour::OnTarget()
{
    if (_animator) {
        _animator->SetBool(ONTARGET_BOOL, true);
    } else {
        // Without an animator no animation can end the use, so the icon is freed at once.
        DisableObject();
    }
}

void BuffTravelingIconBehaviour::DisableObject()
{
    Unbind();
    // Clearing the handle before Free makes a second call do nothing, so the icon is freed once
    // per use.
    if (const Handle<BattleUIPoolObject> pooled = std::exchange(_travelingIcon, nullptr)) {
        pooled->Free();
    }
}

void BuffTravelingIconBehaviour::OnPaused(Quillon::Environment&)
{
    if (_animator) {
        _animator->speed = 0;
    }
}

void BuffTravelingIconBehaviour::OnResumed(Quillon::Environment&)
{
    if (_animator) {
        _animator->speed = 1;
    }
}

void BuffTravelingIconBehaviour::Unbind()
{
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnPaused});
        _environment->resumed.Unbind({this, &Self::OnResumed});
    }
    _environment = nullptr;
}

void BuffTravelingIconBehaviour::OnDestroy()
{
    Unbind();
}

} // namespace Halberd
