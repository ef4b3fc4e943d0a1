/*
 * Breaks a blend of motions down into weighted clips. ShareBlend reads the blend's parameters,
 * picks at most three children along a line or round a plane, and passes each its multiplied
 * shares through Motion::Share, which comes back here for nested blends. Over a plane, weights are
 * normalised for the pose while travel keeps the raw amount for root motion.
 */
#include "engine/animation/animator/Motion.h"

#include "engine/animation/animator/AnimatorParameters.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr float NEGLIGIBLE_SHARE = 1e-5f;

// An unused slot keeps a null child and zero weight, so ShareBlend skips it before following the
// pointer.
struct ChildShare
{
    const Motion* child = nullptr;
    float weight = 0.0f;
    float travel = 0.0f;
};

using ChildShares = std::array<ChildShare, 3>;

ChildShares ShareAlongLine(const std::vector<Motion>& children, float value)
{
    size_t upper = 0;
    // Stops at the first child at or beyond the value, or at the last. With children at 0, 2 and
    // 6, a value of 3 stops at 6, so t is 0.25 and the children at 2 and 6 get 0.75 and 0.25.
    while (upper + 1 < children.size() && children[upper].position.x < value) {
        ++upper;
    }
    const Motion& from = children[upper > 0 ? upper - 1 : 0];
    const Motion& to = children[upper];
    const float t = Math::InverseLerp(from.position.x, to.position.x, value);
    return {{{&from, 1.0f - t, 1.0f - t}, {&to, t, t}}};
}

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// The child whose direction is met first when turning away from `point`: anticlockwise for a side of 1.
const Motion* NextDirection(const std::vector<Motion>& children, Vector2 point, float side)
{
    const Motion* next = nullptr;
    float nextAlignment = Math::LOWEST_FLOAT;
    for (const Motion& child : children) {
        // A child at the origin has no direction and would divide by zero below. One exactly in
        // line with the point passes for both sides.
        if (child.position == Vector2() || side * Cross(point, child.position) < 0.0f) {
            continue;
        }
        const float alignment = Math::Dot(point, child.position) / Math::Length(child.position);
        if (alignment > nextAlignment) {
            next = &child;
            nextAlignment = alignment;
        }
    }
    return next;
}

/// How much of one direction alone comes nearest to the point.
ChildShare Project(const Motion* child, Vector2 point)
{
    const float share = child ? Math::Dot(point, child->position) / Math::LengthSquared(child->position) : 0.0f;
    return {.child = child, .travel = std::max(share, 0.0f)};
}

ChildShares ShareOverPlane(const std::vector<Motion>& children, Vector2 point)
{
    const Motion* right = NextDirection(children, point, -1.0f);
    const Motion* left = NextDirection(children, point, 1.0f);
    const float area = right && left ? Cross(right->position, left->position) : 0.0f;

    ChildShares shares;
    // Solves point = a * right + b * left. For right (1, 0), left (0, 1) and point (0.25, 0.5),
    // the travels are 0.25 and 0.5; an origin child takes the other 0.25, and without one the
    // weights become 1/3 and 2/3.
    if (area > NEGLIGIBLE_SHARE) {
        shares[0] = {.child = right, .travel = Cross(point, left->position) / area};
        shares[1] = {.child = left, .travel = Cross(right->position, point) / area};
    } else {
        shares[0] = std::ranges::max(Project(right, point), Project(left, point), {}, &ChildShare::travel);
    }

    const auto origin = std::ranges::find(children, Vector2(), &Motion::position);
    const float reach = shares[0].travel + shares[1].travel;
    float total = reach;
    if (origin != children.end() && reach < 1.0f) {
        shares[2] = {.child = &*origin, .travel = 1.0f - reach};
        total = 1.0f;
    }
    // With no origin child and hardly any reach there is nothing to divide by, so the first child
    // takes the whole pose with zero travel.
    if (total < NEGLIGIBLE_SHARE) {
        return {{{.child = &children.front(), .weight = 1.0f}}};
    }
    for (ChildShare& share : shares) {
        share.weight = share.travel / total;
    }
    return shares;
}

} // namespace

void Motion::Describe(TypeBuilder<Motion>& type)
{
    type.Field("clip", &Motion::clip);
    type.Field("xParameter", &Motion::xParameter);
    type.Field("yParameter", &Motion::yParameter);
    type.Field("children", &Motion::children);
    type.Field("position", &Motion::position);
}

void Motion::ShareBlend(const AnimatorParameters& parameters, std::vector<ClipShare>& shares, float weight,
                        float travel) const
{
    const float x = parameters.ValueAt(xParameter);
    const ChildShares childShares = yParameter == NONE ? ShareAlongLine(children, x)
                                                       : ShareOverPlane(children, {x, parameters.ValueAt(yParameter)});
    for (const ChildShare& share : childShares) {
        if (share.weight > NEGLIGIBLE_SHARE) {
            share.child->Share(parameters, shares, weight * share.weight, travel * share.travel);
        }
    }
}

} // namespace Engine
