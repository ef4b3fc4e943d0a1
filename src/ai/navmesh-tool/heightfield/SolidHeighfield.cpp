#include "ai/navmesh-tool/heightfield/SolidHeighfield.h"

#include "ai/foundation/geometry/Shapes.h"
#include "base/containers/Lists.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/terrain/Terrain.h"

namespace Quillon {
namespace {

/// An obstacle's top counts as a wall's, which no slope limit accepts.
constexpr float BLOCKING_NORMAL_DOT = 0;

bool IsOpen(const Bitmap* mask, Vector3 offset)
{
    const PixelRect pixel = {static_cast<int>(offset.x), static_cast<int>(offset.z), 1, 1};
    return !mask || (mask->Area().Contains(pixel) && mask->At(pixel.x, pixel.y).g == UINT8_MAX);
}

/// A plane, with the corner of a voxel that lies farthest on its positive side.
struct VoxelPlane
{
    VoxelPlane(Vector3 planeNormal, Vector3 point, Vector3 voxelSize)
        : normal(planeNormal), d(-Math::Dot(normal, point))
    {
        for (int axis = 0; axis < 3; ++axis) {
            farCorner[axis] = normal[axis] > 0 ? voxelSize[axis] : 0;
        }
    }

    bool IsReachedBy(const Vector3& voxelCorner) const { return Math::Dot(normal, voxelCorner + farCorner) + d >= 0; }

    Vector3 normal;
    float d;
    Vector3 farCorner;
};

/// Voxels of one row, from `first` to `last` along x; none when the last comes before the first.
struct VoxelRun
{
    int first;
    int last;
};

/// Narrows a run to the voxels that pass a test which changes once at most along it: from failing to passing when
/// `passesOnwards`, the other way otherwise. The tests of a plane and of a box's side are such: a voxel's corner moves
/// one way along x with its index, and so, rounding included, does any sum of products of it.
template <class Passes>
VoxelRun Narrow(VoxelRun run, bool passesOnwards, Passes passes)
{
    // The voxels that fail lie at one end, from which `fails(k)` counts, and are often few: they are found by probes
    // that go twice as far each time, then by a binary search between the last two.
    const int count = run.last - run.first + 1;
    const auto fails = [&](int k) { return !passes(passesOnwards ? run.first + k : run.last - k); };
    int failing = 0;
    int passing = std::max(count, 0);
    for (int reach = 1; failing < count; reach *= 2) {
        const int probe = std::min(failing + reach - 1, count - 1);
        if (!fails(probe)) {
            passing = probe;
            break;
        }
        failing = probe + 1;
    }
    while (failing < passing) {
        const int middle = failing + (passing - failing) / 2;
        if (fails(middle)) {
            failing = middle + 1;
        } else {
            passing = middle;
        }
    }
    return passesOnwards ? VoxelRun{run.first + failing, run.last} : VoxelRun{run.first, run.last - failing};
}

} // namespace

SolidHeighfield::SolidHeighfield(const NavmeshSettings& settings, Vector3 origin)
    : _settings(settings), _origin(origin), _voxelSize(settings.cellSize, settings.cellheight, settings.cellSize)
{
    settings.Validate();
    const Vector3 counts = Vector3(settings.width, settings.height, settings.depth) / _voxelSize;
    for (int axis = 0; axis < 3; ++axis) {
        _voxelCounts[axis] = static_cast<int>(std::ceil(counts[axis]));
    }
    _matrix = {_voxelCounts[0], _voxelCounts[2]};
}

void SolidHeighfield::FillFromTerrain(const Terrain& terrain, const Bitmap* mask)
{
    const Vector3 toCenter = Math::Flatten(_voxelSize) * 0.5f;
    // Row by row, as the grid lies in memory.
    Vector3 offset;
    for (int z = 0; z < _matrix.Depth() && offset.z < _settings.depth; ++z, offset.z += _settings.cellSize) {
        offset.x = 0;
        for (int x = 0; x < _matrix.Width() && offset.x < _settings.width; ++x, offset.x += _settings.cellSize) {
            const Vector3 share = (offset + toCenter) / terrain.data->size;
            const float top = _origin.y + terrain.SampleHeight(_origin + offset + toCenter);
            const SolidSpan ground = {_origin.y, top, top, terrain.data->GetInterpolatedNormal(share.x, share.z).y};
            const SolidSpan blocker = {0, 1, _origin.y, BLOCKING_NORMAL_DOT};
            _matrix.Replace(x, z, IsOpen(mask, offset) ? ground : blocker);
        }
    }
}

void SolidHeighfield::AddStaticFromTrianglesMeshObject(const Matrix4& localToWorld, std::span<const Vector3> vertices,
                                                       std::span<const uint32_t> indices, bool walkable)
{
    const auto corner = [&](size_t index) {
        return Math::TransformPoint(localToWorld, At(vertices, At(indices, index)));
    };
    for (size_t first = 0; first < indices.size(); first += 3) {
        AddTriangle(corner(first), corner(first + 1), corner(first + 2), walkable);
    }
}

void SolidHeighfield::AddStaticFromTrianglesMeshObject(SceneObject& sceneObject, bool walkable)
{
    for (const MeshFilter* filter : sceneObject.GetComponentsInChildren<MeshFilter>()) {
        if (!filter->sharedMesh || filter->sharedMesh->topology != Topology::TRIANGLES) {
            continue;
        }
        std::vector<Vector3> positions;
        for (const Vertex& vertex : filter->sharedMesh->Vertices()) {
            positions.push_back(vertex.position);
        }
        const Matrix4& localToWorld = filter->GetTransform().LocalToWorld();
        AddStaticFromTrianglesMeshObject(localToWorld, positions, filter->sharedMesh->Indices(), walkable);
    }
}

void SolidHeighfield::AddStaticFromHole(std::span<const Transform3D> transforms)
{
    for (const Transform3D& box : transforms) {
        AddBox(box);
    }
}

void SolidHeighfield::OrderSolidSpan()
{
    _matrix.OrderSpans();
}

template <class RunOf, class Visit>
void SolidHeighfield::ForEachVoxel(Vector3 min, Vector3 max, RunOf runOf, Visit visit)
{
    if (!Math::IsFinite(min) || !Math::IsFinite(max)) {
        throw ArgumentError("A mesh or a box lies at no finite place");
    }
    Voxel first;
    Voxel last;
    for (int axis = 0; axis < 3; ++axis) {
        const float count = static_cast<float>(_voxelCounts[axis]);
        const auto indexOf = [&](float place) { return std::floor((place - _origin[axis]) / _voxelSize[axis]); };
        first[axis] = static_cast<int>(Math::Clamp(indexOf(min[axis]), 0.0f, count));
        last[axis] = static_cast<int>(Math::Clamp(indexOf(max[axis]), -1.0f, count - 1));
    }
    // The runs of a row's heights are found first, and its voxels then visited in the order above, in the cells that
    // some run reaches.
    std::vector<VoxelRun> runs(static_cast<size_t>(std::max(0, last[1] - first[1] + 1)));
    for (int z = first[2]; z <= last[2]; ++z) {
        VoxelRun reached = {last[0] + 1, first[0] - 1};
        for (int y = first[1]; y <= last[1]; ++y) {
            const VoxelRun run = runOf(y, z, VoxelRun{first[0], last[0]});
            if (run.first <= run.last) {
                reached = {std::min(reached.first, run.first), std::max(reached.last, run.last)};
            }
            runs[y - first[1]] = run;
        }
        for (int x = reached.first; x <= reached.last; ++x) {
            LevelRun levels = {first[1], first[1] - 1};
            for (int y = first[1]; y <= last[1]; ++y) {
                const VoxelRun& run = runs[y - first[1]];
                if (x < run.first || x > run.last) {
                    continue;
                }
                // A level kept after a gap starts a run of its own.
                if (y != levels.last + 1) {
                    if (levels.first <= levels.last) {
                        visit(x, z, levels);
                    }
                    levels.first = y;
                }
                levels.last = y;
            }
            if (levels.first <= levels.last) {
                visit(x, z, levels);
            }
        }
    }
}

void SolidHeighfield::AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool walkable)
{
    const Vector3 normal = Math::Normalize(Math::Cross(Math::Normalize(b - a), Math::Normalize(c - a)));
    if (normal == Math::ZERO) {
        return;
    }
    const auto inwardsFrom = [&](Vector3 start, Vector3 end) {
        return VoxelPlane(Math::Cross(normal, Math::Normalize(end - start)), (start + end) * 0.5f, _voxelSize);
    };
    const VoxelPlane planes[] = {
        {normal, a, _voxelSize}, {-normal, a, _voxelSize}, inwardsFrom(a, b), inwardsFrom(b, c), inwardsFrom(c, a)};

    // A level triangle on the boundary of two voxels must not slip between them by a rounding error.
    const Vector3 min = Math::Min(a, Math::Min(b, c));
    const Vector3 max = Math::Max(a, Math::Max(b, c));
    const std::span<const VoxelPlane> tested = std::span(planes).subspan(min.y == max.y ? 2 : 0);
    const float normalDot = walkable ? normal.y : BLOCKING_NORMAL_DOT;

    // A triangle may span the whole volume, as a floor's do: each row's run is searched for, not tested voxel by voxel.
    const auto reachedRun = [&](int y, int z, VoxelRun run) {
        for (const VoxelPlane& plane : tested) {
            run = Narrow(run, plane.normal.x > 0, [&](int x) { return plane.IsReachedBy(VoxelCorner({x, y, z})); });
        }
        return run;
    };
    ForEachVoxel(min, max, reachedRun, [&](int x, int z, LevelRun levels) {
        AddVoxels(x, z, levels, [&](int y) { return VoxelCorner({x, y, z}).y; }, normalDot);
    });
}

void SolidHeighfield::AddBox(const Transform3D& box)
{
    const Quaternion rotation = Math::FromEuler(box.angles);
    const Vector3 axes[] = {rotation * Math::RIGHT, rotation * Math::UP, rotation * Math::FORWARD};
    const Vector3 halfSize = Math::Abs(box.size) * 0.5f;

    // A voxel is covered when its middle half, along each axis, reaches the box.
    Vector3 extents;
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        extents += Math::Abs(axes[axis]) * halfSize[axis];
        reach[axis] = halfSize[axis] + Math::Dot(Math::Abs(axes[axis]), _voxelSize * 0.25f);
    }
    const auto centerOf = [&](Voxel voxel) { return VoxelCorner(voxel) + _voxelSize * 0.5f; };
    const auto coveredRun = [&](int y, int z, VoxelRun run) {
        for (int axis = 0; axis < 3; ++axis) {
            // How far the middle lies along the axis, which grows along x when the axis points along +x.
            const auto along = [&](int x) { return Math::Dot(axes[axis], centerOf({x, y, z}) - box.position); };
            const bool grows = axes[axis].x >= 0;
            run = Narrow(run, !grows, [&](int x) { return along(x) <= reach[axis]; });
            run = Narrow(run, grows, [&](int x) { return -along(x) <= reach[axis]; });
        }
        return run;
    };
    const float normalDot = box.walkable ? 1.0f : BLOCKING_NORMAL_DOT;
    ForEachVoxel(box.position - extents, box.position + extents, coveredRun, [&](int x, int z, LevelRun levels) {
        AddVoxels(x, z, levels, [&](int y) { return centerOf({x, y, z}).y; }, normalDot);
    });
}

template <class YPosition>
void SolidHeighfield::AddVoxels(int x, int z, LevelRun levels, YPosition ypositionOf, float normalDot)
{
    // Each voxel's floor is the top of the one below it, so a run of them merges into one span unless spans that
    // touch stay apart. Merged before they meet the cell's spans, they give the same spans as added one by one:
    // merging only widens a span, so they reach the same spans either way, and of the run only its top voxel's top,
    // with its height, can be the merged span's, as both grow with the level.
    const float delta = _settings.solidSpanDelta;
    const int voxelsASpan = delta >= 0 ? levels.last - levels.first + 1 : 1;
    for (int y = levels.first; y <= levels.last; y += voxelsASpan) {
        const int top = y + voxelsASpan - 1;
        const SolidSpan span = {VoxelCorner({x, y, z}).y, VoxelCorner({x, top + 1, z}).y, ypositionOf(top), normalDot};
        _matrix.AddOrMerge(x, z, span, delta);
    }
}

} // namespace Quillon
