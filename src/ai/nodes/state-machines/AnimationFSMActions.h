#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

class AnimationModule;

/// Acts at every tick on the animator parameter that its own first parameter names. It leaves an agent without an
/// animation module alone.
class AnimationFSMAction : public AbstractFSMAction
{
    DECLARE_TYPE(AnimationFSMAction, AbstractFSMAction);

    void Evaluate() final;
    void Interupt() final;
    virtual void Apply(AnimationModule& animation, const std::string& name) = 0;

    /// When the machine is stopped in this state.
    virtual void Undo(AnimationModule& animation, const std::string& name) {}
};

/// The value is the second parameter, as for the int and the float. A stop sets the opposite.
class SetBooleanTriggerFSMAction final : public AnimationFSMAction
{
    DECLARE_TYPE(SetBooleanTriggerFSMAction, AnimationFSMAction);

    void Apply(AnimationModule& animation, const std::string& name) override;
    void Undo(AnimationModule& animation, const std::string& name) override;
};

class SetIntTriggerFSMAction final : public AnimationFSMAction
{
    DECLARE_TYPE(SetIntTriggerFSMAction, AnimationFSMAction);

    void Apply(AnimationModule& animation, const std::string& name) override;
};

class SetFloatTriggerFSMAction final : public AnimationFSMAction
{
    DECLARE_TYPE(SetFloatTriggerFSMAction, AnimationFSMAction);

    void Apply(AnimationModule& animation, const std::string& name) override;
};

class TriggerFSMAction final : public AnimationFSMAction
{
    DECLARE_TYPE(TriggerFSMAction, AnimationFSMAction);

    void Apply(AnimationModule& animation, const std::string& name) override;
};

/// A stop unlocks it again.
class LockTriggerFSMAction final : public AnimationFSMAction
{
    DECLARE_TYPE(LockTriggerFSMAction, AnimationFSMAction);

    void Apply(AnimationModule& animation, const std::string& name) override;
    void Undo(AnimationModule& animation, const std::string& name) override;
};

class UnlockTriggerFSMAction final : public AnimationFSMAction
{
    DECLARE_TYPE(UnlockTriggerFSMAction, AnimationFSMAction);

    void Apply(AnimationModule& animation, const std::string& name) override;
};

} // namespace Quillon
