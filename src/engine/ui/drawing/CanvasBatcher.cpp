/*
 * Merges the graphics of a canvas into shared draw calls while keeping what lies on top there.
 * Draw merges again only when the gathered looks differ from those merged last. Merge moves each
 * graphic into canvas space, clips it and adds it to a batch with the same key; FillMesh then
 * joins the batches into one mesh, where each has its own range of indices. Draw empties the
 * looks, so they have to be gathered anew before the next call.
 */
#include "engine/ui/drawing/CanvasBatcher.h"

#include "base/containers/Lists.h"
#include "engine/render/materials/RenderQueue.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

/// Moves a matrix's origin to the nearest pixel corner of a screen-space canvas.
void SnapToPixels(Matrix4& toCanvas, const Rect& canvas, float scaleFactor)
{
    // With a canvas that starts at -100 and a scale of 2, an origin at 10.3 is 220.6 pixels in,
    // rounds to 221 and ends at 10.5.
    const Vector2 pixels = (Vector2(toCanvas[3]) - canvas.Min()) * scaleFactor;
    toCanvas[3].x = std::round(pixels.x) / scaleFactor + canvas.x;
    toCanvas[3].y = std::round(pixels.y) / scaleFactor + canvas.y;
}

} // namespace

bool CanvasBatcher::Batch::Overlaps(const Rect& area) const
{
    const auto overlaps = [&](const Rect& own) { return own.Overlaps(area); };
    // The total area rules out a distant graphic without a walk through the list.
    return overlaps(totalArea) && std::any_of(areas.rbegin(), areas.rend(), overlaps);
}

void CanvasBatcher::Draw(Canvas& root, int sortingOrder, DrawList& list)
{
    if (_looks != _mergedLooks) {
        _mergedLooks = _looks;
        Merge(root);
    }
    _looks.clear();

    // Batches beyond the count are left from earlier merges and hold old triangles.
    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        list.calls.push_back({
            .mesh = _mesh.Get(),
            .indices = batch.indices,
            .material = batch.key.material,
            .mainTexture = batch.key.texture,
            .objectToWorld = root.GetTransform().LocalToWorld(),
            .sortingOrder = sortingOrder,
            .queue = RenderQueue::TRANSPARENT,
            .sortPosition = root.GetTransform().Position(),
            .ignoresDepth = root.ignoresDepth || !list.camera,
            .writesColor = batch.key.writesColor,
            .stencil = batch.key.stencil,
        });
    }
}

void CanvasBatcher::Merge(Canvas& root)
{
    const Matrix4 worldToCanvas = root.GetTransform().WorldToLocal();
    const bool isOnScreen = root.renderMode != CanvasRenderMode::WORLD_SPACE;
    const Rect screen = root.GetRectTransform().LocalRect();
    const float scaleFactor = root.ScaleFactor();

    _batchCount = 0;
    for (const GraphicLook& look : _mergedLooks) {
        Matrix4 toCanvas = worldToCanvas * look.graphic->GetTransform().LocalToWorld();
        if (isOnScreen && look.graphic->SnapsToPixels()) {
            SnapToPixels(toCanvas, screen, scaleFactor);
        }
        AddToBatches(look, toCanvas);
    }
    FillMesh();
}

void CanvasBatcher::AddToBatches(const GraphicLook& look, const Matrix4& toCanvas)
{
    _placed.Clear();
    for (Vertex& vertex : _placed.Append(look.graphic->Geometry())) {
        vertex.position = toCanvas * Vector4(vertex.position, 1);
        vertex.color = vertex.color * look.tint;
    }

    const Rect whole = _placed.Bounds();
    const Rect area = look.clip ? whole.Intersection(*look.clip) : whole;
    // Written so as to refuse not-a-number too, which a canvas without a scale brings.
    if (!(area.width > 0 && area.height > 0 && std::isfinite(whole.width + whole.height))) {
        return;
    }
    // Clipping is skipped when both corners lie inside, as the whole graphic does then.
    if (look.clip && !(look.clip->Contains(whole.Min()) && look.clip->Contains(whole.Max()))) {
        _placed.ClipTo(*look.clip);
    }

    Batch& batch = FindBatch(look.key, area);
    batch.triangles.Append(_placed);
    batch.areas.push_back(area);
    const Rect& total = batch.totalArea;
    batch.totalArea = Rect::FromMinMax(Math::Min(total.Min(), area.Min()), Math::Max(total.Max(), area.Max()));
}

CanvasBatcher::Batch& CanvasBatcher::FindBatch(const BatchKey& key, const Rect& area)
{
    // The earliest batch leaves the most room for what will lie on top.
    Batch* earliest = nullptr;
    for (size_t index = _batchCount; index-- > 0;) {
        Batch& batch = _batches[index];
        // Checked before the overlap, since a batch that the graphic overlaps can still take it:
        // its triangles are appended and so come last there.
        earliest = batch.key == key ? &batch : earliest;
        if (index > 0 && batch.Overlaps(area)) {
            // Going further down would draw the graphic beneath what it covers.
            break;
        }
    }
    if (earliest) {
        return *earliest;
    }

    // Only grows, so that the lists of unused batches keep their memory for later merges.
    _batches.resize(std::max(_batches.size(), _batchCount + 1));
    Batch& fresh = _batches[_batchCount++];
    fresh.key = key;
    fresh.triangles.Clear();
    fresh.areas.clear();
    // Starts as the first area, since joining that to an empty rectangle could stretch the total
    // to the origin.
    fresh.totalArea = area;
    return fresh;
}

void CanvasBatcher::FillMesh()
{
    if (!_mesh) {
        _mesh = New<Mesh>();
    }
    _mesh->Clear();
    std::vector<Vertex>& vertices = _mesh->EditVertices();
    std::vector<uint32_t>& indices = _mesh->EditIndices();
    for (Batch& batch : std::span(_batches).first(_batchCount)) {
        const uint32_t firstVertex = vertices.size();
        batch.indices = {.first = uint32_t(indices.size()), .count = uint32_t(batch.triangles.Indices().size())};
        AddRange(vertices, batch.triangles.Vertices());
        for (const uint32_t index : batch.triangles.Indices()) {
            // Batches count their vertices from 0: after a batch of 4 vertices, the next one's 0,
            // 1, 2 become 4, 5, 6.
            indices.push_back(firstVertex + index);
        }
    }
}

} // namespace Engine
