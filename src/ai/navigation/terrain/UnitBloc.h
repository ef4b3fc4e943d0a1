#pragma once

#include "ai/foundation/graph/EdgeConnections.h"
#include "ai/navigation/search/FlatAStar.h"

namespace Quillon {

/// The step to the neighbouring cell, with x to the right and y upward.
Point StepOf(Direction direction);

/// One cell of a UnitBloc, counted from the anchor at which the block is laid.
struct BlocAtom
{
    int positionX = 0;
    int positionY = 0;
    /// The direction of travel into the block, for its start atom, and out of it, for its end atom.
    Direction enterDirection = Direction::UP;
    Direction exitDirection = Direction::UP;
    int id = NextId();

    static int NextId();

    Point Position() const { return {positionX, positionY}; }
};

/// A shape of grid cells with an entry and an exit. Its start atom belongs at the origin.
class UnitBloc final : public Object
{
public:
    const int id;
    /// The id of the block that this one was turned from, at whatever remove.
    int originalId;
    std::string name;
    /// Degrees clockwise.
    int rotation = 0;

    BlocAtom start;
    std::vector<BlocAtom> midAtoms;
    BlocAtom end;

    UnitBloc();

    UnitBloc& AddAtom(BlocAtom newAtom);

    /// A copy that is turned a quarter clockwise.
    Ref<UnitBloc> Rotate() const;

    /// True when no two atoms share a cell, and every cell of the bounding box is next to an atom.
    bool IsValid() const;

    /// A picture of the shape, one line for each row.
    std::string ToString() const;
};

} // namespace Quillon
