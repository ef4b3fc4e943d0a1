/*
 * Drives an agent's animators from a behaviour tree, either by writing a parameter or by waiting
 * for a state. The play nodes share one Start, which finds the module and lets Write set the
 * value. The wait nodes share the whole cycle: Start binds a listener, the handler records the
 * notice in the agent's Wait, and Complete reads it at later ticks. Derived wait nodes only choose
 * which of the module's notices is bound, tested and unbound.
 */
#include "ai/nodes/trees/AnimationNodes.h"

#include "base/log/Console.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quillon {

void PlayAnimationTriggerActionNode::Start()
{
    if (const Ref<AnimationModule> animation = RequireModule<AnimationModule>()) {
        Write(*animation, Parameter<std::string>(0));
    }
}

void PlayAnimationIntTriggerActionNode::Write(AnimationModule& animation, const std::string& name)
{
    animation.SetInteger(name, Parameter<int>(1));
}

void PlayAnimationFloatTriggerActionNode::Write(AnimationModule& animation, const std::string& name)
{
    animation.SetFloat(name, Parameter<float>(1));
}

void PlayAnimationBoolTriggerActionNode::Write(AnimationModule& animation, const std::string& name)
{
    // Requests the calls to Interrupt and Terminate, both of which lower the parameter again
    // through Lower.
    BindTreeInteruption();
    BindTreeTerminate();
    animation.SetBool(name, Parameter<bool>(1));
}

void PlayAnimationBoolTriggerActionNode::Lower()
{
    const Ref<AnimationModule> animation = CurrentAgent().GetModule<AnimationModule>();
    if (animation && IsCurrentAgentValid()) {
        animation->SetBool(Parameter<std::string>(0), false);
    }
}

WaitAnimationActionNode::WaitAnimationActionNode(std::string label, WarnOn lostOwnerChannel)
    : _label(std::move(label)), _lostOwnerChannel(lostOwnerChannel)
{
}

void WaitAnimationActionNode::Start()
{
    const Ref<AnimationModule> animation = RequireModule<AnimationModule>();
    if (!animation) {
        return;
    }
    // Lets InherentInterrupt remove the listener when the wait is cut short.
    BindTreeInherentInteruption();
    const std::string name = Parameter<std::string>(0);
    // Handler builds an equal listener each time from this node and the same method, which is how
    // an earlier binding is recognised. A second wait on the same name fails instead of binding
    // twice.
    if (IsBound(*animation, name, Handler())) {
        Console::Warning(fmt::format("{} Fail for agent {} [{}] and animation name '{}'", _label, CurrentAgent().id,
                                     CurrentAgent().actor->sceneObject->Name(), name));
        Fail();
        return;
    }
    // Replacing the whole record sets both flags back to false. A hasEnded left from the last run
    // would complete the node at once. It must come before Bind, so that no notice is overwritten.
    _agentIdToWait.Current() = {name};
    Bind(*animation, name, Handler());
}

bool WaitAnimationActionNode::Complete()
{
    // A lost owner ends the wait as a failure, and is tested before the agent's validity so that
    // the node does not go on waiting.
    if (_agentIdToWait.Current().hasLostOwner) {
        Fail();
        return true;
    }
    return RequireValidAgent() && _agentIdToWait.Current().hasEnded;
}

void WaitAnimationActionNode::InherentInterrupt()
{
    if (const Ref<AnimationModule> animation = CurrentAgent().GetModule<AnimationModule>()) {
        // Uses the name stored at Start, since the parameter may have changed while the listener
        // stayed bound to the old one.
        StopListening(*animation, _agentIdToWait.Current().animationName);
    }
}

void WaitAnimationActionNode::StopListening(AnimationModule& animation, const std::string& name)
{
    if (IsBound(animation, name, Handler())) {
        Unbind(animation, name, Handler());
    }
}

void WaitAnimationActionNode::AnimationEndedHandler(AnimationModule& animation, int hash, const std::string& name)
{
    StopListening(animation, name);
    // The notice comes from the module, so the record is looked up by the module's owner and not
    // by the current agent.
    Wait& wait = _agentIdToWait.For(*animation.owner);
    wait.hasEnded = true;
    wait.hasLostOwner = !animation.owner->HasBody();
    if (wait.hasLostOwner) {
        WarnInvalid(TypeName() + " animation owner", _lostOwnerChannel);
    }
}

bool WaitAnimationStateActionNode::IsBound(const AnimationModule& animation, const std::string& name,
                                           const Listener& handler) const
{
    return animation.HasAnimationStateEnded(name, handler);
}

void WaitAnimationStateActionNode::Bind(AnimationModule& animation, const std::string& name, const Listener& handler)
{
    animation.BindAnimationStateEnded(name, handler);
}

void WaitAnimationStateActionNode::Unbind(AnimationModule& animation, const std::string& name, const Listener& handler)
{
    animation.UnbindAnimationStateEnded(name, handler);
}

bool WaitAnimationClipActionNode::IsBound(const AnimationModule& animation, const std::string& name,
                                          const Listener& handler) const
{
    return animation.HasAnimationClipEnded(name, handler);
}

void WaitAnimationClipActionNode::Bind(AnimationModule& animation, const std::string& name, const Listener& handler)
{
    BindTreeTerminate();
    animation.BindAnimationClipEnded(name, Parameter<float>(1), handler);
}

void WaitAnimationClipActionNode::Unbind(AnimationModule& animation, const std::string& name, const Listener& handler)
{
    animation.UnbindAnimationClipEnded(name, handler);
}

} // namespace Quillon
