/*
 * Builds closed triangle solids in two steps: a flat outline is made or passed in, then copies of
 * it are stacked as rings along y and joined. Prism and Lathe differ just in how they scale and
 * place the rings; both end in Loft, which makes the side faces and the two caps. Everything rests
 * on the outline running clockwise: the inward direction in Inset, the ear test in Triangulate and
 * the facing of the triangles in Loft. Ring and outline share their corner numbers, so a step that
 * alters an outline has to keep the count and order of its points.
 */
#include "content-tool/models/Solids.h"

#include "base/Error.h"
#include "base/containers/Lists.h"

#include <numeric>

namespace ContentTool::Solids {

namespace {

/// An outline placed in space.
using Ring = std::vector<Vector3>;
using Corners = std::array<int, 3>;

/// Limits how far a sharp corner moves when an outline is inset.
constexpr float SHARPEST_MITRE = 0.2f;

/// Positive when the way from a over b to c turns clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c)
{
    // Twice the signed area of the triangle. (0,0), (0,1), (1,1) goes up and then right, and gives
    // 1 * 1 - 0 * 1 = 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// Wraps one step past either end: in a loop of 4, index -1 gives 3 and index 4 gives 0. The loop
// must not be empty.
template <class T>
const T& Around(const std::vector<T>& loop, int index)
{
    return loop[(index + Count(loop)) % Count(loop)];
}

void MakeClockwise(Outline& outline)
{
    // Sums twice the signed area of the triangles between the origin and each edge. A 2 by 2
    // square around the origin gives 4 * 2 = 8, or -8 when it runs the other way.
    float area = 0.0f;
    for (int index = 0; index < Count(outline); ++index) {
        area += Turn({}, outline[index], Around(outline, index + 1));
    }
    if (area == 0.0f) {
        throw FormatError("the shape has no area");
    }
    if (area < 0.0f) {
        std::ranges::reverse(outline);
    }
}

/// True when the corner can be cut off without cutting into the rest of the polygon.
bool IsEar(const Outline& outline, const std::vector<int>& remaining, Corners corners)
{
    const Vector2 a = outline[corners[0]];
    const Vector2 b = outline[corners[1]];
    const Vector2 c = outline[corners[2]];
    // A straight corner, with a turn of 0, also passes and is cut off as a triangle without area;
    // otherwise points along a straight edge could be left over with no ear among them. A point on
    // the border of the triangle counts as inside and blocks the cut.
    return Turn(a, b, c) >= 0.0f && std::ranges::none_of(remaining, [&](int index) {
               const Vector2 point = outline[index];
               const bool isInside = Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
               return isInside && !Contains(corners, index);
           });
}

// Cuts off one ear at a time, so n corners give n - 2 triangles. The triangles hold indices and
// not points, which lets Loft use them for both the top and the bottom ring.
std::vector<Corners> Triangulate(const Outline& outline)
{
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    const auto cornersAt = [&](int place) {
        return Corners{Around(remaining, place - 1), remaining[place], Around(remaining, place + 1)};
    };

    std::vector<Corners> triangles;
    while (remaining.size() >= 3) {
        int place = 0;
        // The search starts again at 0 after each cut, as a cut can turn its neighbours into ears.
        // A full round without an ear ends in the error, so the loop cannot run forever.
        while (!IsEar(outline, remaining, cornersAt(place))) {
            if (++place == Count(remaining)) {
                throw FormatError("the outline crosses itself");
            }
        }
        triangles.push_back(cornersAt(place));
        RemoveAt(remaining, place);
    }
    return triangles;
}

Outline Inset(const Outline& outline, float distance)
{
    const auto inwards = [](Vector2 from, Vector2 to) {
        // The edge turned a quarter to the right, which is the inner side of a clockwise outline:
        // an edge going up, (0, 1), gives (1, 0).
        return Math::Normalize(Vector2(to.y - from.y, from.x - to.x));
    };
    Outline inset;
    for (int index = 0; index < Count(outline); ++index) {
        const Vector2 before = inwards(Around(outline, index - 1), outline[index]);
        const Vector2 after = inwards(outline[index], Around(outline, index + 1));
        // Dividing by 1 + dot moves both edges by exactly `distance`. At a square corner the dot
        // is 0, so the corner moves by `distance` along each normal. As a corner gets sharper the
        // divisor nears 0; held at 0.2, it lets a corner move by about 3.2 times the distance at
        // most.
        const float mitre = std::max(1.0f + Math::Dot(before, after), SHARPEST_MITRE);
        inset.push_back(outline[index] + (before + after) * (distance / mitre));
    }
    return inset;
}

/// Joins copies of one clockwise outline, from the bottom up, and closes both ends.
Solid Loft(const Outline& outline, const std::vector<Ring>& rings)
{
    Solid solid;
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& lower = rings[level];
        const Ring& upper = rings[level + 1];
        // Two triangles for each side of the outline between two levels. A box, with 4 corners and
        // 2 rings, gets 8 here and 2 for each end, 12 in all.
        for (int index = 0; index < Count(outline); ++index) {
            solid.push_back({lower[index], Around(lower, index + 1), Around(upper, index + 1)});
            solid.push_back({lower[index], Around(upper, index + 1), upper[index]});
        }
    }
    for (const auto [a, b, c] : Triangulate(outline)) {
        solid.push_back({rings.back()[a], rings.back()[b], rings.back()[c]});
        // The bottom is seen from below, so its corners go in reverse to stay clockwise from
        // outside.
        solid.push_back({rings.front()[c], rings.front()[b], rings.front()[a]});
    }
    return solid;
}

// Lays the outline flat at the height of `offset`: its y becomes z. The scale works about the
// outline's own origin, before the shift.
Ring Place(const Outline& outline, Vector2 scale, Vector3 offset)
{
    Ring ring;
    for (const Vector2& point : outline) {
        ring.push_back(Vector3(point.x * scale.x, 0.0f, point.y * scale.y) + offset);
    }
    return ring;
}

} // namespace

Outline Rectangle(Vector2 size, float chamfer)
{
    const Vector2 outer = size * 0.5f;
    if (chamfer <= 0.0f) {
        return {{-outer.x, -outer.y}, {-outer.x, outer.y}, {outer.x, outer.y}, {outer.x, -outer.y}};
    }
    // Each corner becomes two points. With a size of 2 by 2 and a chamfer of 0.25, (-1, 1) turns
    // into (-1, 0.75) and (-0.75, 1).
    const Vector2 inner = outer - chamfer;
    return {{-outer.x, -inner.y}, {-outer.x, inner.y}, {-inner.x, outer.y}, {inner.x, outer.y},
            {outer.x, inner.y},   {outer.x, -inner.y}, {inner.x, -outer.y}, {-inner.x, -outer.y}};
}

Outline Ellipse(Vector2 size, int sides)
{
    if (sides < 3) {
        throw FormatError("a round shape needs three sides at least");
    }
    Outline outline;
    for (int index = 0; index < sides; ++index) {
        // The half step puts the first and last corners at equal angles on both sides of +z, so
        // that a side and not a corner faces it: 4 sides start at 45 degrees and end at 315. Sine
        // as x and cosine as z make the order clockwise.
        const float angle = 2.0f * Math::PI * (static_cast<float>(index) + 0.5f) / static_cast<float>(sides);
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * size * 0.5f);
    }
    return outline;
}

Solid Prism(Outline outline, const PrismForm& form)
{
    MakeClockwise(outline);
    // `share` runs from 0 at the bottom to 1 at the top and drives height, taper and lean
    // together, so rings in between lie on the same slanted sides.
    const auto ringAt = [&](const Outline& points, float share) {
        const Vector2 lean = form.lean * share;
        return Place(points, Math::Lerp(Vector2(1.0f), form.taper, share),
                     {lean.x, (share - 0.5f) * form.height, lean.y});
    };
    if (form.bevel <= 0.0f) {
        return Loft(outline, {ringAt(outline, 0.0f), ringAt(outline, 1.0f)});
    }

    const Outline end = Inset(outline, form.bevel);
    // The bevel as a share of the height. Height 2 and bevel 0.2 give 0.1, and rings at -1, -0.8,
    // 0.8 and 1. The rings rise in order only while the bevel is at most half the height.
    const float edge = form.bevel / form.height;
    return Loft(outline, {ringAt(end, 0.0f), ringAt(outline, edge), ringAt(outline, 1.0f - edge), ringAt(end, 1.0f)});
}

Solid Lathe(const std::vector<Vector2>& profile, int sides)
{
    if (profile.size() < 2) {
        throw FormatError("a profile needs two points at least");
    }
    // A size of 2 gives a radius of 1, so the x of a profile point is the radius of its ring. A
    // radius of 0 draws the ring together into a point, as at the tip of a cone.
    const Outline circle = Ellipse({2.0f, 2.0f}, sides);
    std::vector<Ring> rings;
    for (const Vector2& point : profile) {
        rings.push_back(Place(circle, Vector2(point.x), {0.0f, point.y, 0.0f}));
    }
    return Loft(circle, rings);
}

} // namespace ContentTool::Solids
