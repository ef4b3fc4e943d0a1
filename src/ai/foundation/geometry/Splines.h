#pragma once

#include "base/Namespaces.h"
#include "base/math/Vector.h"

// None of these clamps its parameter: beyond the ends the polynomial runs on.
namespace Quillon {

/// One piece of a cubic spline: a + b dx + c dx² + d dx³, where dx is measured from the knot `xj`.
struct CubicSpline
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    float xj = 0.0f;

    float Evaluate(float x) const;
};

/// A cubic from `start` at t = 0 to `end` at t = 1, with a given tangent at each.
struct CubicHermiteSpline
{
    Vector3 start;
    Vector3 end;
    Vector3 tangentStart;
    Vector3 tangentEnd;

    Vector3 At(float t) const;
    /// The derivative, which is not of unit length.
    Vector3 TangentAt(float t) const;
};

/// A quadratic in the plane from `p0` at t = 0 to `p1` at t = 1. It sets out towards the point `t0`.
struct HermiteCurve
{
    Vector2 p0;
    Vector2 p1;
    Vector2 t0;

    Vector2 At(float t) const;
    float GetX(float t) const { return At(t).x; }
    float GetY(float t) const { return At(t).y; }
    void Reset() { *this = {}; }
};

} // namespace Quillon
