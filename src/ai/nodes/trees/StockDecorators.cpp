/*
 * Interrupts by distance to a target, and sets animation parameters when a node is entered. The
 * range decorator stores its target and squared range per agent in Initialize, and IsInterrupt
 * judges by those stored values. The animation decorators share one Initialize, which finds the
 * module and passes the name to a virtual Write.
 */
#include "ai/nodes/trees/StockDecorators.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/animation/AnimationModule.h"

namespace Quillon {

void TargetInRangeNodeDecorator::Initialize()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return;
    }
    const Ref<Agent> target = Parameter<Agent>(0);
    const float range = Parameter<float>(1);
    _agentIdToTarget.Current() = target;
    // Squared once here to match DistanceSquared later: a range of 5 is kept as 25.
    _agentIdToSqrRange.Current() = range * range;
    if (!IsInScene(target)) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
    }
}

bool TargetInRangeNodeDecorator::IsInterrupt()
{
    if (!IsCurrentAgentValid()) {
        Fail();
        return false;
    }
    const Ref<Agent> target = _agentIdToTarget.Current();
    // Needs its own case, since with a range of 0 the strict test below would be 0 < 0 and so
    // false.
    if (target == &CurrentAgent()) {
        return true;
    }
    // The scene test guards the read of the target's position. A target exactly at the range does
    // not count as in range.
    return IsInScene(target) && Math::DistanceSquared(CurrentAgent().actor->position, target->actor->position) <
                                    _agentIdToSqrRange.Current();
}

void PlayTriggerAnimationNodeDecorator::Initialize()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return;
    }
    // An agent without the module is passed over, and the node is not failed for it.
    if (const Ref<AnimationModule> animation = CurrentAgent().GetModule<AnimationModule>()) {
        Write(*animation, Parameter<std::string>(0));
    }
}

void PlayTriggerAnimationNodeDecorator::Write(AnimationModule& animation, const std::string& name)
{
    animation.Trigger(name);
}

void PlayTriggerIntAnimationNodeDecorator::Write(AnimationModule& animation, const std::string& name)
{
    animation.SetInteger(name, Parameter<int>(1));
}

void PlayTriggerFloatAnimationNodeDecorator::Write(AnimationModule& animation, const std::string& name)
{
    animation.SetFloat(name, Parameter<float>(1));
}

void PlayTriggerBoolAnimationNodeDecorator::Write(AnimationModule& animation, const std::string& name)
{
    animation.SetBool(name, Parameter<bool>(1));
}

} // namespace Quillon
