#pragma once

#include "ai/runtime/trees/AbstractBehaviourNode.h"

namespace Quillon {

class ArchetypeRule;
enum class TreeEvent;

/// A leaf that does something. Start runs each time an agent enters it; Step and then Complete run in the same tick and
/// in every later one, until Complete returns true or the node fails. A failure skips what is left of the three.
class ActionBehaviourNode : public AbstractBehaviourNode
{
    DECLARE_TYPE(ActionBehaviourNode, AbstractBehaviourNode);

public:
    void Initialize() final;
    BehaviourState Update() final;
    AbstractBehaviourNode* NextNode() final { return this; }
    void Fail() final { SetState(BehaviourState::FAILURE); }

    /// A few words on what the node is doing for the agent, for the debug displays.
    virtual std::string SpecialLog(Agent& agent) { return {}; }

    /// Names the tree and the archetype under which the agent last bound InherentInterrupt here, if it ever did.
    std::optional<std::string> BehaviourTreeHistoric(const Agent& agent) const;

protected:
    virtual void Start() {}
    virtual void Step() {}
    virtual bool Complete() { return true; }

    // Each asks for one call of its hook, for the given or else the current agent, and so belongs in Start. The
    // interruption hooks run when the tree is stopped in mid-run, and the termination hooks when it ends or is stopped
    // between two runs. The plain ones are bound only on a node that has the matching flag.
    void BindTreeInteruption(Agent* agent = nullptr);
    void BindTreeTerminate(Agent* agent = nullptr);
    void BindTreeInherentInteruption(Agent* agent = nullptr);
    void BindTreeInherentTerminate(Agent* agent = nullptr);

    void UnbindTreeInteruption(Agent* agent = nullptr);
    void UnbindTreeTerminate(Agent* agent = nullptr);
    void UnbindTreeInherentInteruption(Agent* agent = nullptr);
    void UnbindTreeInherentTerminate(Agent* agent = nullptr);

private:
    template <TreeEvent EVENT>
    void SetHookBound(Agent* agent, bool isBound);

    template <TreeEvent EVENT>
    void OnTreeEvent(Agent& agent);

    void CallHook(TreeEvent event);

    /// Empty for a tree that no rule started.
    PerAgent<Ref<ArchetypeRule>> _ruleAtBinding{this};
};

} // namespace Quillon
