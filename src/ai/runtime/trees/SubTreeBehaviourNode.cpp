/*
 * Finds or parses the referenced tree during construction, so a clone, which is built from the
 * path alone, goes through the same lookup again.
 */
#include "ai/runtime/trees/SubTreeBehaviourNode.h"

#include "ai/runtime/trees/BehaviourParser.h"

namespace Quillon {

SubTreeBehaviourNode::SubTreeBehaviourNode(std::string path) : subTreePath(std::move(path))
{
    if (!subTreePath.empty()) {
        _subTree = BehaviourParser::FindOrParse(subTreePath);
    }
}

AbstractBehaviourNode* SubTreeBehaviourNode::NextNode()
{
    return Parent() ? At(Parent()->Children(), 0).Get() : nullptr;
}

Ref<AbstractBehaviourNode> SubTreeBehaviourNode::Clone() const
{
    return New<SubTreeBehaviourNode>(subTreePath);
}

} // namespace Quillon
