#pragma once

#include "ai/navmesh-tool/GenerationDisplay.h"
#include "base/math/Rect.h"
#include "engine/render/textures/Bitmap.h"

namespace ContentTool {

using namespace Engine;

/// Paints gizmos as seen from above, with x to the right and z up.
class TopView final : public Quillon::GizmoSink
{
public:
    /// `ground` is the part of the world to show, in x and z.
    explicit TopView(Rect ground);

    void DrawLine(Vector3 from, Vector3 to, Color color) override;
    void DrawShape(Shape shape, const Matrix4& placement, Color color) override;

    const Bitmap& Picture() const { return _picture; }

private:
    Vector2 ToPixels(Vector3 point) const;
    void Plot(Vector2 point, Color color);

    Rect _ground;
    float _pixelsPerMetre;
    Bitmap _picture;
};

} // namespace ContentTool
