/*
 * Each controller here acts when its smart object has been created: the cover and open-spot ones
 * attach a component built from their own settings, while the abilities one attaches nothing and
 * raises a flag and a signal instead.
 */
#include "game/battle/assembly/SmartObjectPostCreationControllers.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"

namespace Halberd {

void CoverPostSmartObjectCreationController::Describe(TypeBuilder<CoverPostSmartObjectCreationController>& type)
{
    type.Field("coverIndex", &Self::coverIndex);
    type.Field("coverAnimationEnum", &Self::coverAnimationEnum);
}

void CoverPostSmartObjectCreationController::PostInitialization(Quillon::SmartObject& smartObject)
{
    smartObject.AddComponent(New<CoverSmartObjectComponent>(smartObject, coverAnimationEnum, coverIndex));
}

void OutOfCoverPostSmartObjectCreationController::Describe(
    TypeBuilder<OutOfCoverPostSmartObjectCreationController>& type)
{
    type.Field("allowDeployment", &Self::allowDeployment);
}

void OutOfCoverPostSmartObjectCreationController::PostInitialization(Quillon::SmartObject& smartObject)
{
    smartObject.AddComponent(New<OutOfCoverSmartObjectComponent>(smartObject, allowDeployment));
    destroyAfterInitialization = false;
}

void AbilitiesPostSmartObjectCreationController::PostInitialization(Quillon::SmartObject&)
{
    destroyAfterInitialization = false;
    // Set before the signal is raised, so a listener that asks initialize() during the call
    // already gets true.
    _initialize = true;
    initialized.Execute();
}

} // namespace Halberd
