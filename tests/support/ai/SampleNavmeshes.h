#pragma once

#include "ai/runtime/navigation/supports/NavigationMesh.h"

namespace Testing {

/// A level mesh of squares, drawn as seen from above: '.' is floor and anything else is not. The last row lies at
/// z = 0 and the first column at x = 0.
Base::Ref<Quillon::NavigationMesh> MakeSquareNavmesh(const std::vector<std::string_view>& rows,
                                                     float squareSize = 1.0f);

/// A floor of 100 by 100 with a lattice of 10 by 10 obstacles, each 3 across, in about 450 polygons.
Base::Ref<Quillon::NavigationMesh> MakeLatticeNavmesh();

} // namespace Testing
