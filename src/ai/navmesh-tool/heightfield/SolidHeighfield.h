#pragma once

#include "ai/navmesh-tool/NavmeshSettings.h"
#include "ai/navmesh-tool/heightfield/SolidColumns.h"
#include "base/math/Vector.h"

#include <array>
#include <span>

namespace Engine {
class Bitmap;
class SceneObject;
class Terrain;
} // namespace Engine

namespace Quillon {

struct Transform3D;

/// The occupied space of a volume, as columns of spans on a grid. Fill it from the terrain first, then add meshes and
/// boxes, then order it. An obstacle cuts a floor only where it reaches above it.
class SolidHeighfield
{
public:
    /// `origin` is the volume's lower corner. Throws for bad settings.
    SolidHeighfield(const NavmeshSettings& settings, Vector3 origin);

    /// The mask, if any, has a pixel for each metre, row 0 at the lowest z. Only full green is open, and what lies
    /// beyond it is not.
    void FillFromTerrain(const Terrain& terrain, const Bitmap* mask);

    /// A triangle faces up when its corners run clockwise seen from above.
    void AddStaticFromTrianglesMeshObject(const Matrix4& localToWorld, std::span<const Vector3> vertices,
                                          std::span<const uint32_t> indices, bool walkable);

    /// Every mesh of the object and of the active objects beneath it.
    void AddStaticFromTrianglesMeshObject(SceneObject& sceneObject, bool walkable);

    /// Each volume counts as a box, whatever its `sphere` says.
    void AddStaticFromHole(std::span<const Transform3D> transforms);

    void OrderSolidSpan();

    bool IsWalkable(const SolidSpan& span) const
    {
        return span.normalDot >= _settings.maxDot && span.ceil > _settings.minWalkableY;
    }

    /// The lower corner of a cell, at the volume's bottom.
    Vector3 CellCorner(int x, int z) const { return VoxelCorner({x, 0, z}); }

    const NavmeshSettings& Settings() const { return _settings; }
    Vector3 Origin() const { return _origin; }
    const SolidColumns& Matrix() const { return _matrix; }

private:
    using Voxel = std::array<int, 3>;

    /// Levels `first` to `last` of one cell; none when the last comes before the first.
    struct LevelRun
    {
        int first;
        int last;
    };

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool walkable);
    void AddBox(const Transform3D& box);

    /// The voxels of one cell's levels, from the bottom up, each at the height `ypositionOf(y)`.
    template <class YPosition>
    void AddVoxels(int x, int z, LevelRun levels, YPosition ypositionOf, float normalDot);
    Vector3 VoxelCorner(Voxel voxel) const { return _origin + Vector3(voxel[0], voxel[1], voxel[2]) * _voxelSize; }

    /// Visits the voxels of the volume from the one that holds `min` to the one that holds `max` that `runOf` keeps,
    /// row by row and each cell's from the bottom up, so that the spans of a row lie together in the pool. Cells do
    /// not meet while they are filled, so only the order within each cell counts for the result.
    ///
    /// The voxels kept of a row of one height make one run along x: `runOf(y, z, run)` narrows the row's
    /// `VoxelRun`, which spans the whole range, to them. `visit(x, z, levels)` takes the voxels kept of a cell, one
    /// unbroken run of levels at a time.
    template <class RunOf, class Visit>
    void ForEachVoxel(Vector3 min, Vector3 max, RunOf runOf, Visit visit);

    NavmeshSettings _settings;
    Vector3 _origin;
    Vector3 _voxelSize;
    Voxel _voxelCounts = {};
    SolidColumns _matrix;
};

} // namespace Quillon
