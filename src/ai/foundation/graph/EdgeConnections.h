#pragma once

#include "ai/foundation/graph/IEdgeConnection.h"
#include "base/types/Enum.h"

namespace Quillon {

enum class Direction
{
    DOWN,
    RIGHT,
    UP,
    LEFT
};
ENUM_NAMES(Direction, DOWN, RIGHT, UP, LEFT)

Direction Opposite(Direction direction);

/// The step from one cell of a grid to the next.
class GridEdgeConnection : public Object, public IEdgeConnection
{
public:
    explicit GridEdgeConnection(Direction step = Direction::UP) : direction(step) {}

    Ref<IEdgeConnection> Mirror() override;

    Direction direction;
};

/// The side that two polygons of a navigation mesh share.
class PolygonEdgeConnection : public Object, public IEdgeConnection
{
public:
    PolygonEdgeConnection() = default;
    PolygonEdgeConnection(int inputSide, int outputSide) : inputArcId(inputSide), outputArcId(outputSide) {}

    Ref<IEdgeConnection> Mirror() override;

    /// The side's number in the polygon that the edge leaves.
    int inputArcId = -1;
    /// The side's number in the polygon that the edge enters.
    int outputArcId = -1;
};

} // namespace Quillon
