/*
 * Passes state machine parameters on to the running agent's animation module. Evaluate and
 * Interupt find the module and the name, then call the subclass's Apply or Undo, which can thus
 * rely on having a module.
 */
#include "ai/nodes/state-machines/AnimationFSMActions.h"

#include "ai/runtime/animation/AnimationModule.h"

namespace Quillon {

void AnimationFSMAction::Evaluate()
{
    if (const auto animation = CurrentAgent().GetModule<AnimationModule>()) {
        Apply(*animation, Parameter<std::string>(0));
    }
}

void AnimationFSMAction::Interupt()
{
    if (const auto animation = CurrentAgent().GetModule<AnimationModule>()) {
        // Undo gets the name that the parameter holds now, which need not be the one Apply last
        // used.
        Undo(*animation, Parameter<std::string>(0));
    }
}

void SetBooleanTriggerFSMAction::Apply(AnimationModule& animation, const std::string& name)
{
    animation.SetBool(name, Parameter<bool>(1));
}

void SetBooleanTriggerFSMAction::Undo(AnimationModule& animation, const std::string& name)
{
    // The value from before Apply is not kept: with a parameter of true, this sets false even if
    // it was true beforehand.
    animation.SetBool(name, !Parameter<bool>(1));
}

void SetIntTriggerFSMAction::Apply(AnimationModule& animation, const std::string& name)
{
    animation.SetInteger(name, Parameter<int>(1));
}

void SetFloatTriggerFSMAction::Apply(AnimationModule& animation, const std::string& name)
{
    animation.SetFloat(name, Parameter<float>(1));
}

void TriggerFSMAction::Apply(AnimationModule& animation, const std::string& name)
{
    animation.Trigger(name);
}

void LockTriggerFSMAction::Apply(AnimationModule& animation, const std::string& name)
{
    animation.LockTrigger(name);
}

void LockTriggerFSMAction::Undo(AnimationModule& animation, const std::string& name)
{
    animation.UnlockTrigger(name);
}

void UnlockTriggerFSMAction::Apply(AnimationModule& animation, const std::string& name)
{
    animation.UnlockTrigger(name);
}

} // namespace Quillon
