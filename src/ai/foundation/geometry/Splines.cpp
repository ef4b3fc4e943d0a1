/*
 * Evaluates polynomial curves from their coefficients or from their ends and tangents.
 */
#include "ai/foundation/geometry/Splines.h"

namespace Quillon {

float CubicSpline::Evaluate(float x) const
{
    const float dx = x - xj;
    return a + dx * b + dx * (dx * c) + dx * (dx * (dx * d));
}

Vector3 CubicHermiteSpline::At(float t) const
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The weights of the ends add up to 1. At t = 0.5 they are 0.5 each, and those of the tangents
    // 0.125 and -0.125.
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * start + (t3 - 2.0f * t2 + t) * tangentStart +
           (3.0f * t2 - 2.0f * t3) * end + (t3 - t2) * tangentEnd;
}

Vector3 CubicHermiteSpline::TangentAt(float t) const
{
    const float t2 = t * t;
    return (6.0f * t2 - 6.0f * t) * start + (3.0f * t2 - 4.0f * t + 1.0f) * tangentStart +
           (6.0f * t - 6.0f * t2) * end + (3.0f * t2 - 2.0f * t) * tangentEnd;
}

Vector2 HermiteCurve::At(float t) const
{
    const Vector2 linear = t0 - p0;
    // Chosen so that both terms add up to `p1 - p0` at t = 1.
    const Vector2 quadratic = (p1 - p0) - linear;
    return p0 + (linear + quadratic * t) * t;
}

} // namespace Quillon
