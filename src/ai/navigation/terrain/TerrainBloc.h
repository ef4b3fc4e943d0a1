#pragma once

#include "ai/foundation/collections/Tree.h"
#include "ai/navigation/terrain/UnitBloc.h"

namespace Quillon {

/// One step of a TerrainBloc's search. Its content is the block that was laid there; the root has none.
class TerrainBlocNode final : public TreeNode<UnitBloc>
{
public:
    using TreeNode::TreeNode;

    /// The blocks that are still to be tried from here.
    std::vector<Ref<UnitBloc>> availableBloc;
    bool availableBlocSorted = false;

    /// Where this block was laid.
    Point anchor;
    /// Where the next one goes, and the direction of travel there.
    Point openEnd;
    Direction enterDirection = Direction::UP;

    /// The grid after this block: 0 where it is free.
    FlatMatrix<std::uint8_t> matrix;

    /// False once every block has failed from here. The valid nodes are the chain laid so far.
    bool isValid = true;
    int depth = 0;
};

/// Lays a chain of blocks across a grid without overlap, by a random depth-first search.
class TerrainBloc : public Tree<UnitBloc>
{
public:
    /// The chain enters at the first atom in its enterDirection, and leaves at the second in its exitDirection.
    TerrainBloc(int width, int height, BlocAtom startNode, BlocAtom endNode);

    /// Adds the block, and that many copies of it, each turned a quarter further.
    TerrainBloc& AddUnitBloc(Ref<UnitBloc> bloc, int numRotation);
    void ClearUnitBloc() { _templateBloc.clear(); }
    const std::vector<Ref<UnitBloc>>& TemplateBloc() const { return _templateBloc; }

    /// Adds a node without candidates beneath the current one; the first becomes the current one.
    TerrainBloc& InsertNode(Ref<UnitBloc> content);

    /// False when there is no chain, or none was found in a second and a half. The search's tree stays either way.
    bool GenerateSolution();
    const Ref<TerrainBlocNode>& RootNode() const { return _rootNode; }

private:
    void FilterCandidates(TerrainBlocNode& node) const;
    bool Finishes(const UnitBloc& bloc, Point anchor) const;
    Ref<TerrainBlocNode> Lay(const Ref<UnitBloc>& bloc, TerrainBlocNode& parent) const;

    int _width;
    int _height;
    BlocAtom _startNode;
    BlocAtom _endNode;
    std::vector<Ref<UnitBloc>> _templateBloc;
    Ref<TerrainBlocNode> _rootNode;
    Ref<TerrainBlocNode> _currentNode;
};

} // namespace Quillon
