#pragma once

#include "ai/navigation/terrain/TerrainBloc.h"

// Both are for a pre-order walk from a TerrainBloc's root node.
namespace Quillon {

/// Writes the whole search as a graph in the DOT language, with the chain in green and the dead ends in red.
class DotVisitor final : public IVisitor<UnitBloc>
{
public:
    bool IsValid(TreeNode<UnitBloc>& node) override { return true; }
    void Apply(TreeNode<UnitBloc>& node) override;
    Ref<TreeNode<UnitBloc>> GetNextNode(TreeNode<UnitBloc>& node) override { return nullptr; }

    std::string GetData() const { return "graph myGraph {\n " + _midData + "}\n"; }

private:
    std::string _midData;
};

/// Collects the root, and then the blocks of the chain in the order of laying.
class UnitBlocListVisitor final : public IVisitor<UnitBloc>
{
public:
    bool IsValid(TreeNode<UnitBloc>& node) override;
    void Apply(TreeNode<UnitBloc>& node) override { _nodes.emplace_back(&CastOrThrow<TerrainBlocNode>(node)); }
    Ref<TreeNode<UnitBloc>> GetNextNode(TreeNode<UnitBloc>& node) override { return nullptr; }

    const std::vector<Ref<TerrainBlocNode>>& GetData() const { return _nodes; }

private:
    std::vector<Ref<TerrainBlocNode>> _nodes;
};

} // namespace Quillon
