#pragma once

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

/// Parameter: the name of a trigger, which is set on all of the agent's animators. The kinds derived from it take the
/// value as a second parameter.
class PlayAnimationTriggerActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(PlayAnimationTriggerActionNode, ActionBehaviourNode);

protected:
    void Start() final;
    virtual void Write(AnimationModule& animation, const std::string& name) { animation.Trigger(name); }
};

class PlayAnimationIntTriggerActionNode final : public PlayAnimationTriggerActionNode
{
    DECLARE_TYPE(PlayAnimationIntTriggerActionNode, PlayAnimationTriggerActionNode);

    void Write(AnimationModule& animation, const std::string& name) override;
};

class PlayAnimationFloatTriggerActionNode final : public PlayAnimationTriggerActionNode
{
    DECLARE_TYPE(PlayAnimationFloatTriggerActionNode, PlayAnimationTriggerActionNode);

    void Write(AnimationModule& animation, const std::string& name) override;
};

/// A flagged node sets the parameter to false when its tree stops or ends.
class PlayAnimationBoolTriggerActionNode final : public PlayAnimationTriggerActionNode
{
    DECLARE_TYPE(PlayAnimationBoolTriggerActionNode, PlayAnimationTriggerActionNode);

    void Write(AnimationModule& animation, const std::string& name) override;
    void Interrupt() override { Lower(); }
    void Terminate() override { Lower(); }
    void Lower();
};

/// Waits for one notice about the state whose full path is the first parameter; for ever, if there is no such state.
class WaitAnimationActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(WaitAnimationActionNode, ActionBehaviourNode);

protected:
    using Listener = AnimationModule::StateListener;

    /// The label opens the warning about a wait that is running already.
    WaitAnimationActionNode(std::string label, WarnOn lostOwnerChannel);

    virtual bool IsBound(const AnimationModule& animation, const std::string& name, const Listener& handler) const = 0;
    virtual void Bind(AnimationModule& animation, const std::string& name, const Listener& handler) = 0;
    virtual void Unbind(AnimationModule& animation, const std::string& name, const Listener& handler) = 0;

private:
    struct Wait
    {
        std::string animationName;
        bool hasEnded = false;
        bool hasLostOwner = false;
    };

    void Start() final;
    bool Complete() final;
    void InherentInterrupt() final;
    Listener Handler() { return {this, &WaitAnimationActionNode::AnimationEndedHandler}; }
    void StopListening(AnimationModule& animation, const std::string& name);
    void AnimationEndedHandler(AnimationModule& animation, int hash, const std::string& name);

    const std::string _label;
    const WarnOn _lostOwnerChannel;
    PerAgent<Wait> _agentIdToWait{this};
};

/// Ends when the state is left.
class WaitAnimationStateActionNode final : public WaitAnimationActionNode
{
    DECLARE_TYPE(WaitAnimationStateActionNode, WaitAnimationActionNode);

public:
    WaitAnimationStateActionNode() : WaitAnimationActionNode("WaitAnimationState", WarnOn::LOGGER) {}

private:
    bool IsBound(const AnimationModule& animation, const std::string& name, const Listener& handler) const override;
    void Bind(AnimationModule& animation, const std::string& name, const Listener& handler) override;
    void Unbind(AnimationModule& animation, const std::string& name, const Listener& handler) override;
};

/// Ends when the state has played to the normalised time of the second parameter.
class WaitAnimationClipActionNode final : public WaitAnimationActionNode
{
    DECLARE_TYPE(WaitAnimationClipActionNode, WaitAnimationActionNode);

public:
    WaitAnimationClipActionNode() : WaitAnimationActionNode("WaitAnimationClip", WarnOn::CONSOLE) {}

private:
    bool IsBound(const AnimationModule& animation, const std::string& name, const Listener& handler) const override;
    void Bind(AnimationModule& animation, const std::string& name, const Listener& handler) override;
    void Unbind(AnimationModule& animation, const std::string& name, const Listener& handler) override;
};

} // namespace Quillon
