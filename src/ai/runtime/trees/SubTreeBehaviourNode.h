#pragma once

#include "ai/runtime/trees/AbstractBehaviourNode.h"

namespace Quillon {

/// A reference to another tree, which is read when the node is made. The reader puts a copy of that tree's nodes in the
/// reference's place; one that is left in a tree is skipped.
class SubTreeBehaviourNode final : public AbstractBehaviourNode
{
    DECLARE_TYPE(SubTreeBehaviourNode, AbstractBehaviourNode);

public:
    std::string subTreePath;

    explicit SubTreeBehaviourNode(std::string path);

    /// Empty for an empty path, and once the node is disposed.
    const Ref<BehaviourTree>& SubTree() const { return _subTree; }

    void Initialize() override { SetState(BehaviourState::IGNORE); }
    BehaviourState Update() override { return State(); }
    AbstractBehaviourNode* NextNode() override;
    Ref<AbstractBehaviourNode> Clone() const override;

private:
    void OnDispose() override { _subTree.Reset(); }

    Ref<BehaviourTree> _subTree;
};

} // namespace Quillon
