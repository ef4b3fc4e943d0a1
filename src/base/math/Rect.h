#pragma once

#include "base/math/Vector.h"

namespace Base {

/// An axis-aligned rectangle, given by its lowest corner and its size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The lower edges are inside and the upper edges are not, so adjoining rectangles share no point.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }

    bool Overlaps(const Rect& other) const
    {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    /// The shared area; it has no width or no height when there is none.
    Rect Intersection(const Rect& other) const
    {
        const Vector2 min = Math::Max(Min(), other.Min());
        return FromMinMax(min, Math::Max(min, Math::Min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Base
