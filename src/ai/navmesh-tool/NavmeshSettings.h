#pragma once

#include "base/types/Type.h"

namespace Quillon {

/// What a navigation mesh is generated with. Lengths are metres.
struct NavmeshSettings
{
    static void Describe(TypeBuilder<NavmeshSettings>& type);

    /// Throws an ArgumentError that names the setting at fault.
    void Validate() const;

    /// The volume's extent along x, z and y, from its lower corner. Above 0.
    float width = 0;
    float depth = 0;
    float height = 0;

    /// A surface is walkable only above this height of the world.
    float minWalkableY = Math::LOWEST_FLOAT;

    /// A voxel's side on the ground, and its height. Above 0. The time taken grows with the number of cells.
    float cellSize = 0;
    float cellheight = 0;

    /// The cosine of the steepest walkable slope. Above 0, or obstacles would be walkable, and at most 1.
    float maxDot = 0;

    /// Solids with a gap up to this between them count as one.
    float solidSpanDelta = 0;

    /// The headroom that an agent needs.
    float deltaHeight = 0;

    /// Floors that differ by this or more are not joined. More than `cellheight`, for slopes to hold together.
    float stepHeight = 0;

    /// A region of fewer cells is dissolved into its neighbours.
    int regionMinSize = 0;

    /// How many rings of cells are taken off every edge: the agent's clearance.
    int numBorderTrim = 0;

    /// How far an outline may stray from the edge it follows. 0 or more. Joining regions moves it by a cell on top
    /// of this, so keep the sum below the clearance.
    float maxEdgeDistance = 0;
};

} // namespace Quillon
