/*
 * Lays blocks end to end at random from a start cell to an end cell, stepping back from dead ends.
 * GenerateSolution grows a tree in which each node holds its own grid, its open end and the blocks
 * still to be tried there. FilterCandidates trims those blocks on the first visit to a node, and
 * Lay adds the chosen one as a child. On success `_currentNode` is the last block, and its parents
 * lead back to the start.
 */
#include "ai/navigation/terrain/TerrainBloc.h"

#include "base/math/Random.h"
#include "engine/loop/Time.h"

namespace Quillon {

namespace {

using Grid = FlatMatrix<std::uint8_t>;

/// Seconds of real time.
constexpr double TIME_BUDGET = 1.5;

// The cell just past the exit, where the next block is anchored. An anchor of (5, 2), an end at
// (0, 3) and a step of (0, 1) give (5, 6).
Point OpenEndOf(const UnitBloc& bloc, Point anchor)
{
    return anchor + bloc.end.Position() + StepOf(bloc.end.exitDirection);
}

bool Fits(const UnitBloc& bloc, Point anchor, const Grid& grid)
{
    const auto isFree = [&](const BlocAtom& atom) {
        const Point cell = anchor + atom.Position();
        return grid.Contains(cell.x, cell.y) && grid.At(cell.x, cell.y) == 0;
    };
    // The next anchor only has to lie inside the grid here, while the block's own cells must also
    // be free.
    const Point next = OpenEndOf(bloc, anchor);
    return grid.Contains(next.x, next.y) && isFree(bloc.start) && isFree(bloc.end) &&
           std::ranges::all_of(bloc.midAtoms, isFree);
}

/// Takes a cell and its two neighbours across the direction of travel.
void OccupyAcross(Grid& grid, Point cell, Direction travel)
{
    const Point step = StepOf(travel);
    // Swapping the step's axes turns it sideways: travelling by (0, 1) through (4, 4) takes (3,
    // 4), (4, 4) and (5, 4).
    const Point side(step.y, step.x);
    for (const Point& taken : {cell - side, cell, cell + side}) {
        if (grid.Contains(taken.x, taken.y)) {
            grid.Set(taken.x, taken.y, 1);
        }
    }
}

/// A block keeps a margin round its middle, and beside its entry and its exit.
void Occupy(Grid& grid, const UnitBloc& bloc, Point anchor)
{
    OccupyAcross(grid, anchor + bloc.start.Position(), bloc.start.enterDirection);
    OccupyAcross(grid, anchor + bloc.end.Position(), bloc.end.exitDirection);
    for (const BlocAtom& atom : bloc.midAtoms) {
        const Point cell = anchor + atom.Position();
        if (grid.Contains(cell.x, cell.y)) {
            // The two passes together take the cell and its four neighbours.
            OccupyAcross(grid, cell, Direction::UP);
            OccupyAcross(grid, cell, Direction::RIGHT);
        }
    }
}

} // namespace

TerrainBloc::TerrainBloc(int width, int height, BlocAtom startNode, BlocAtom endNode)
    : _width(width), _height(height), _startNode(startNode), _endNode(endNode)
{
}

TerrainBloc& TerrainBloc::AddUnitBloc(Ref<UnitBloc> bloc, int numRotation)
{
    _templateBloc.push_back(std::move(bloc));
    for (int turn = 0; turn < numRotation; ++turn) {
        // Each turn rotates the block added last, so the turns add up: three rotations give four
        // templates.
        _templateBloc.push_back(_templateBloc.back()->Rotate());
    }
    return *this;
}

TerrainBloc& TerrainBloc::InsertNode(Ref<UnitBloc> content)
{
    const auto node = New<TerrainBlocNode>(std::move(content));
    if (_currentNode) {
        _currentNode->AddChild(Ref<Node>(node));
    } else {
        _currentNode = node;
    }
    return *this;
}

bool TerrainBloc::GenerateSolution()
{
    const double startTime = Time::RealTime();
    _rootNode = New<TerrainBlocNode>();
    _rootNode->matrix = Grid(_width, _height);
    _rootNode->availableBloc = _templateBloc;
    _rootNode->anchor = _startNode.Position();
    _rootNode->openEnd = _startNode.Position();
    _rootNode->enterDirection = _startNode.enterDirection;
    _currentNode = _rootNode;

    while (Time::RealTime() - startTime <= TIME_BUDGET) {
        TerrainBlocNode& node = *_currentNode;
        // Filtered once only. When the search steps back to this node, it goes on with the blocks
        // that are left.
        if (!std::exchange(node.availableBlocSorted, true)) {
            FilterCandidates(node);
        }
        if (node.availableBloc.empty()) {
            // Nothing fits any more, so the search returns to the parent, whose grid never held
            // this block. At the root there is nowhere to return to, and no solution is left.
            node.isValid = false;
            if (!node.parent) {
                return false;
            }
            _currentNode = Cast<TerrainBlocNode>(node.parent);
            continue;
        }
        // Taking the block out of the list keeps it from being tried here again after a dead end.
        const Ref<UnitBloc> bloc = RemoveAt(node.availableBloc, Global<Random>().Range(0, Count(node.availableBloc)));
        _currentNode = Lay(bloc, node);
        // Measured from the open end of the node before, which is where the new block is anchored.
        if (Finishes(*bloc, node.openEnd)) {
            return true;
        }
    }
    return false;
}

void TerrainBloc::FilterCandidates(TerrainBlocNode& node) const
{
    std::vector<Ref<UnitBloc>> candidates = std::exchange(node.availableBloc, {});
    // With the end cut off, the list stays empty and the caller treats the node as a dead end.
    if (!FlatAStar::PathExist(node.openEnd, _endNode.Position(), node.matrix)) {
        return;
    }
    for (const Ref<UnitBloc>& bloc : candidates) {
        if (bloc->start.enterDirection != node.enterDirection) {
            continue;
        }
        // Comes before Fits, which would turn away a last block whose exit leads off the grid. A
        // finishing block becomes the sole candidate.
        if (Finishes(*bloc, node.openEnd)) {
            node.availableBloc = {bloc};
            return;
        }
        if (Fits(*bloc, node.openEnd, node.matrix)) {
            node.availableBloc.push_back(bloc);
        }
    }
}

bool TerrainBloc::Finishes(const UnitBloc& bloc, Point anchor) const
{
    return anchor + bloc.end.Position() == _endNode.Position() && bloc.end.exitDirection == _endNode.exitDirection;
}

Ref<TerrainBlocNode> TerrainBloc::Lay(const Ref<UnitBloc>& bloc, TerrainBlocNode& parent) const
{
    auto node = New<TerrainBlocNode>(bloc);
    // Starts from every template again, whatever the parent has used up, as the filter runs afresh
    // for this node.
    node->availableBloc = _templateBloc;
    node->anchor = parent.openEnd;
    node->openEnd = OpenEndOf(*bloc, node->anchor);
    node->enterDirection = bloc->end.exitDirection;
    node->depth = parent.depth + 1;
    // Copied before the block is marked, so the parent's grid stays unchanged for its other
    // candidates.
    node->matrix = parent.matrix;
    Occupy(node->matrix, *bloc, node->anchor);
    parent.AddChild(Ref<Node>(node));
    return node;
}

} // namespace Quillon
