#pragma once

#include "ai/foundation/collections/FlatMatrix.h"
#include "base/math/Vector.h"

namespace Quillon {

/// A cell of a grid.
using Point = Vector2Int;

/// A greedy search over the free cells of a grid, those that hold 0, along the two axes. It heads for the end by
/// Manhattan distance alone, so it is quick and its paths are not always the shortest.
namespace FlatAStar {

/// The cells after `start`, up to and including `end`; that cell alone when they are one. Empty without a route.
/// The start need not be free. Throws IndexError if it lies outside the grid.
std::vector<Point> GetPath(Point start, Point end, const FlatMatrix<std::uint8_t>& worldMatrix);

bool PathExist(Point start, Point end, const FlatMatrix<std::uint8_t>& worldMatrix);

} // namespace FlatAStar
} // namespace Quillon
