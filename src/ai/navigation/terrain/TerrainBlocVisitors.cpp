/*
 * Turns the tree of a block search into DOT text or into the list of its valid steps, as a walk
 * hands its nodes to IsValid and Apply.
 */
#include "ai/navigation/terrain/TerrainBlocVisitors.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

std::string LabelOf(const TerrainBlocNode& node)
{
    const std::string position = fmt::format("position  {}:{}", node.anchor.x, node.anchor.y);
    if (!node.content) {
        return "Root\n" + position;
    }
    const UnitBloc& bloc = *node.content;
    return fmt::format("{}\n{}\nstart  {}:{}\nend  {}:{}", bloc.name, position, bloc.start.positionX,
                       bloc.start.positionY, bloc.end.positionX, bloc.end.positionY);
}

} // namespace

void DotVisitor::Apply(TreeNode<UnitBloc>& node)
{
    const TerrainBlocNode& step = CastOrThrow<TerrainBlocNode>(node);
    _midData +=
        fmt::format("{} [label=\"{}\" color=\"{}\"] \n", step.id, LabelOf(step), step.isValid ? "green" : "red");
    // An edge may name a child before the child's own label is written, since DOT identifies nodes
    // by id.
    for (const Ref<TreeNode<UnitBloc>>& child : step.Children()) {
        _midData += fmt::format("{} -- {}\n", step.id, child->id);
    }
}

bool UnitBlocListVisitor::IsValid(TreeNode<UnitBloc>& node)
{
    // A node of another type gives null and counts as invalid.
    const TerrainBlocNode* step = Cast<TerrainBlocNode>(&node);
    return step && step->isValid;
}

} // namespace Quillon
