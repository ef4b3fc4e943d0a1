/*
 * Turns world-space gizmo calls into pixels of one bitmap. The constructor fixes the scale and the
 * bitmap's size from the ground area. Lines and wire shapes then go through ToPixels and Plot,
 * which drops the height and clips at the picture's edge.
 */
#include "content-tool/ai/navmesh/TopView.h"

#include "base/math/Rotation.h"

namespace ContentTool {
namespace {

constexpr float LONG_SIDE = 1200;
constexpr float MARGIN = 10;
constexpr Color BACKGROUND = {0.16f, 0.19f, 0.24f};
constexpr int CIRCLE_SEGMENTS = 24;

} // namespace

// The longer side of the ground spans 1200 pixels and the other keeps the proportion: 60 by 30
// metres gives 20 pixels per metre and a picture of 1220 by 620 with margins.
TopView::TopView(Rect ground)
    : _ground(ground),
      _pixelsPerMetre(LONG_SIDE / std::max(ground.width, ground.height)),
      _picture(Vector2Int(ground.Size() * _pixelsPerMetre + 2 * MARGIN), BACKGROUND)
{
}

void TopView::DrawLine(Vector3 from, Vector3 to, Color color)
{
    const Vector2 start = ToPixels(from);
    const Vector2 end = ToPixels(to);
    // At least one step avoids a division by zero for a line without length, and the upper limit
    // bounds the work for huge ones.
    const float steps = Math::Clamp(std::ceil(Math::Distance(start, end)), 1.0f, 8 * LONG_SIDE);
    for (float step = 0; step <= steps; ++step) {
        Plot(Math::Lerp(start, end, step / steps), color);
    }
}

void TopView::DrawShape(Shape shape, const Matrix4& placement, Color color)
{
    const auto place = [&](Vector3 local) { return Math::TransformPoint(placement, local); };
    if (shape == Shape::SOLID_BOX) {
        // Only two opposite corners are placed, so the fill is a rectangle along the picture's
        // axes.
        const Vector2 min = ToPixels(place(Vector3(-0.5f)));
        const Vector2 max = ToPixels(place(Vector3(0.5f)));
        for (float y = min.y; y < max.y; ++y) {
            for (float x = min.x; x < max.x; ++x) {
                Plot({x, y}, color);
            }
        }
        return;
    }

    const bool isRound = shape == Shape::WIRE_SPHERE;
    // A sphere becomes 24 chords of 15 degrees each, any other shape a square of four quarter
    // turns.
    const Quaternion turn = Math::AngleAxis(360.0f / (isRound ? CIRCLE_SEGMENTS : 4), Math::UP);
    Vector3 corner(0.5f, 0, isRound ? 0 : 0.5f);
    for (int side = 0; side < (isRound ? CIRCLE_SEGMENTS : 4); ++side) {
        const Vector3 next = turn * corner;
        DrawLine(place(corner), place(next), color);
        corner = next;
    }
}

Vector2 TopView::ToPixels(Vector3 point) const
{
    return (Vector2(point.x, point.z) - _ground.Min()) * _pixelsPerMetre + MARGIN;
}

void TopView::Plot(Vector2 point, Color color)
{
    if (Rect{0, 0, static_cast<float>(_picture.Width()), static_cast<float>(_picture.Height())}.Contains(point)) {
        _picture.At(static_cast<int>(point.x), static_cast<int>(point.y)) = Pixel::FromColor(color);
    }
}

} // namespace ContentTool
