#pragma once

#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"

namespace Quillon {

class AnimationModule;

/// Parameters: an agent and a range, both read on entry. Interrupts when that agent is nearer than the range, or is the
/// current agent itself.
class TargetInRangeNodeDecorator : public AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(TargetInRangeNodeDecorator, AbstractBehaviourNodeDecorator);

public:
    void Initialize() override;
    bool IsInterrupt() override;

private:
    PerAgent<Ref<Agent>> _agentIdToTarget{this};
    PerAgent<float> _agentIdToSqrRange{this};
};

/// The opposite, so it also interrupts when there is no target.
class TargetOutRangeNodeDecorator final : public TargetInRangeNodeDecorator
{
    DECLARE_TYPE(TargetOutRangeNodeDecorator, TargetInRangeNodeDecorator);

public:
    bool IsInterrupt() override { return !Super::IsInterrupt(); }
};

/// Parameter: the name of a trigger, which is set whenever the node is entered. The kinds derived from it take the
/// value as a second parameter. None of them takes it back.
class PlayTriggerAnimationNodeDecorator : public AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(PlayTriggerAnimationNodeDecorator, AbstractBehaviourNodeDecorator);

public:
    void Initialize() final;

protected:
    virtual void Write(AnimationModule& animation, const std::string& name);
};

class PlayTriggerIntAnimationNodeDecorator final : public PlayTriggerAnimationNodeDecorator
{
    DECLARE_TYPE(PlayTriggerIntAnimationNodeDecorator, PlayTriggerAnimationNodeDecorator);

    void Write(AnimationModule& animation, const std::string& name) override;
};

class PlayTriggerFloatAnimationNodeDecorator final : public PlayTriggerAnimationNodeDecorator
{
    DECLARE_TYPE(PlayTriggerFloatAnimationNodeDecorator, PlayTriggerAnimationNodeDecorator);

    void Write(AnimationModule& animation, const std::string& name) override;
};

class PlayTriggerBoolAnimationNodeDecorator final : public PlayTriggerAnimationNodeDecorator
{
    DECLARE_TYPE(PlayTriggerBoolAnimationNodeDecorator, PlayTriggerAnimationNodeDecorator);

    void Write(AnimationModule& animation, const std::string& name) override;
};

} // namespace Quillon
