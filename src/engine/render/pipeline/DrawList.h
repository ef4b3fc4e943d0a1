#pragma once

#include "base/math/Bounds.h"
#include "engine/render/device/RenderState.h"
#include "engine/render/device/Vertex.h"

#include <span>
#include <vector>

namespace Engine {

class Camera;
class Material;
class Mesh;
class PropertyBlock;
class Texture;

/// One mesh to draw with one material. It borrows everything, until the list that it joins has been drawn.
struct DrawCall
{
    Mesh* mesh = nullptr;
    /// The whole mesh when there is none.
    std::optional<IndexRange> indices;
    Material* material = nullptr;
    /// These hold over the material's values.
    const PropertyBlock* properties = nullptr;
    /// Stands in for "_MainTex".
    Texture* mainTexture = nullptr;

    Matrix4 objectToWorld;
    /// For a skinned mesh, in place of that: the three upper rows of each bone's matrix.
    std::span<const Vector4> boneRows;

    /// In the world. Without them the call is never culled, and neither casts shadows nor meets point lights.
    std::optional<Bounds> bounds;
    /// Transparent calls are drawn by sorting order, then by queue, and then from far to near as measured from
    /// `sortPosition`. Those that tie keep the order in which they were added.
    int sortingOrder = 0;
    /// The material's when there is none.
    std::optional<int> queue;
    Vector3 sortPosition;

    bool castsShadows = false;
    bool receivesShadows = false;
    /// Draws over whatever is there, however near.
    bool ignoresDepth = false;
    bool writesColor = true;
    StencilState stencil;
    /// In pixels of the target.
    std::optional<PixelRect> scissor;

    /// True when the place turns the mesh inside out, so that its faces' corners run the other way round. A skinned
    /// call goes by its first bone.
    bool IsMirrored() const
    {
        const std::span<const Vector4> axes = boneRows.empty() ? std::span(&objectToWorld[0], 3) : boneRows;
        return Math::Dot(Math::Cross(Vector3(axes[0]), Vector3(axes[1])), Vector3(axes[2])) < 0.0f;
    }
};

/// What one camera is about to draw, or what goes over all cameras.
struct DrawList
{
    /// Null for the overlay, whose world is the screen's pixels and whose calls are drawn in order of `sortingOrder`.
    const Camera* camera = nullptr;
    Vector2Int targetSize;
    std::vector<DrawCall> calls;
};

} // namespace Engine
