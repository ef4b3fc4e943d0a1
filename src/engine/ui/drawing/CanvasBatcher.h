#pragma once

#include "base/object/Handle.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Engine {

class Canvas;
class Graphic;

/// What graphics must have in common to share a draw call.
struct BatchKey
{
    Material* material = nullptr;
    Texture* texture = nullptr;
    StencilState stencil;
    bool writesColor = true;

    bool operator==(const BatchKey&) const = default;
};

/// Everything that decides how one graphic is drawn.
struct GraphicLook
{
    Handle<Graphic> graphic;
    uint32_t meshVersion = 0;
    uint32_t placeVersion = 0;
    Color tint;
    /// In the root canvas's space.
    std::optional<Rect> clip;
    BatchKey key;

    bool operator==(const GraphicLook&) const = default;
};

/// Merges graphics into one mesh and a few draw calls. A graphic joins an earlier batch when it overlaps nothing that
/// is drawn in between. While the looks stay what they were, nothing is merged again.
class CanvasBatcher
{
public:
    /// Give every look anew for each drawing, back to front.
    void Add(const GraphicLook& look) { _looks.push_back(look); }
    void Draw(Canvas& root, int sortingOrder, DrawList& list);

private:
    struct Batch
    {
        BatchKey key;
        VertexBuilder triangles;
        /// Of each graphic in it, and of them all.
        std::vector<Rect> areas;
        Rect totalArea;
        IndexRange indices;

        bool Overlaps(const Rect& area) const;
    };

    void Merge(Canvas& root);
    void AddToBatches(const GraphicLook& look, const Matrix4& toCanvas);
    Batch& FindBatch(const BatchKey& key, const Rect& area);
    void FillMesh();

    std::vector<GraphicLook> _looks;
    std::vector<GraphicLook> _mergedLooks;
    /// Those from `_batchCount` on are kept for their memory.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
    VertexBuilder _placed;
    Ref<Mesh> _mesh;
};

} // namespace Engine
