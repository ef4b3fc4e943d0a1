/*
 * Runs the countdown of one stack and hands it back when it is done. SoldierBuffDebuffBehaviour
 * calls Initialize and then SetDuration, OnUpdate drains the fill, and DisableObject returns the
 * stack to the owner that Initialize stored.
 */
#include "game/ui/battle/buffs/BuffStackBehaviour.h"

#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/battle/buffs/SoldierBuffDebuffBehaviour.h"

namespace Halberd {

void BuffStackBehaviour::Describe(TypeBuilder<BuffStackBehaviour>& type)
{
    type.Field("buffIconPermanent", &Self::_buffIconPermanent).Required();
    type.Field("buffIconFill", &Self::_buffIconFill).Required();
    type.Field("statIcon", &Self::_statIcon).Required();
    type.Field("animator", &Self::_animator);
    type.Field("iconImages", &Self::_iconImages);
    type.Method("DisableObject", &Self::DisableObject);
}

void BuffStackBehaviour::Initialize(SoldierBuffDebuffBehaviour& owner, bool isSecondary)
{
    _buffDebuffBehaviour = &owner;
    linkToSecondaryQueue = isSecondary;
    // AddBuff counts up from here, so a recycled stack has to start at zero.
    ownerCount = 0;
    if (_buffIconFill) {
        _buffIconFill->SetFillAmount(1);
    }
}

void BuffStackBehaviour::SetDuration(float seconds)
{
    duration = seconds;
    currentDuration = seconds;
    if (seconds <= 0 && _buffIconFill) {
        _buffIconFill->SetFillAmount(1);
    }
}

void BuffStackBehaviour::OnUpdate()
{
    if (currentDuration <= 0) {
        return;
    }
    if (_buffIconFill) {
        // With a duration of 4 and 1 second left, the fill is 0.25.
        _buffIconFill->SetFillAmount(currentDuration / duration);
    }
    currentDuration -= Engine::Time::Delta();
}

void BuffStackBehaviour::DisableObject()
{
    // Hiding comes first, because ReturnStack switches the object on again if it still shows a
    // change.
    Owner().SetActive(false);
    if (_buffDebuffBehaviour) {
        _buffDebuffBehaviour->ReturnStack(*this);
    }
}

} // namespace Halberd
