/*
 * Keeps a scene object at an agent's position plus an offset by listening to the moved event of
 * the agent's locomotion module. Attach and SetOffset call the same handler directly, so the
 * object is placed without waiting for a move.
 */
#include "game/ui/battle/effects/MovingFx.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "base/log/Console.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void MovingFx::Attach(Engine::SceneObject& root, Quillon::Agent* target)
{
    _root = &root;
    // An agent without a locomotion module is placed once here and not followed afterwards.
    if (target && target->actor) {
        root.transform.SetPosition(target->actor->position);
    }
    _locomotionModule = target ? target->GetModule<Quillon::LocomotionModule>().Get() : nullptr;
    if (!_locomotionModule) {
        return;
    }
    _locomotionModule->moved.SetBound({this, &MovingFx::OnTargetMoved}, true);
    OnTargetMoved(*_locomotionModule);
}

void MovingFx::OnTargetMoved(Quillon::LocomotionModule& locomotion)
{
    const Quillon::Agent* agent = locomotion.owner.Get();
    if (_root && agent && agent->actor) {
        _root->transform.SetPosition(agent->actor->position + _offset);
    }
}

void MovingFx::Detach(Quillon::Agent* target)
{
    if (!target) {
        Console::Error("[MovingFx] Null target to detach");
        return;
    }
    // The binding is looked up through the agent passed in, so it must be the one given to Attach.
    if (const Ref<Quillon::LocomotionModule> locomotion = target->GetModule<Quillon::LocomotionModule>()) {
        locomotion->moved.SetBound({this, &MovingFx::OnTargetMoved}, false);
    }
}

void MovingFx::SetOffset(Vector3 offset)
{
    _offset = offset;
    if (_locomotionModule) {
        OnTargetMoved(*_locomotionModule);
    }
}

} // namespace Halberd
