/*
 * Turns rows of points into textured bands. Both renderers build knots, each a world position with
 * its share of the way, and hand them to AddRibbon, which joins neighbouring knots with quads. A
 * line measures its shares by length, a trail by age. The trail also records marks in the effects
 * phase of each frame, and its mesh is made from whatever marks that phase has left.
 */
#include "engine/effects/LineRenderers.h"

#include "base/types/MathCodecs.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

/// A sharp corner reaches out by no more than this many half widths.
constexpr float LONGEST_MITRE = 2;

} // namespace

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type)
{
    type.Field("startWidth", &RibbonRenderer::startWidth);
    type.Field("endWidth", &RibbonRenderer::endWidth);
    type.Field("color", &RibbonRenderer::color);
    type.Field("isFlat", &RibbonRenderer::isFlat);
}

void RibbonRenderer::AddRibbon(Mesh& mesh, const EffectView& view, std::vector<Knot> knots) const
{
    const auto isRepeat = [](const Knot& a, const Knot& b) { return Math::Approximately(a.position, b.position); };
    // Neighbours at one place have no direction between them, and the side of such a segment could
    // not be normalized. The first of them stays, with its share.
    knots.erase(std::unique(knots.begin(), knots.end(), isRepeat), knots.end());
    if (knots.size() < 2) {
        return;
    }

    Vertex lastLeft;
    Vertex lastRight;
    for (size_t index = 0; index < knots.size(); ++index) {
        const auto [position, share] = knots[index];
        const Vector3 normal = isFlat ? Math::UP : view.ToEye(position);
        const auto sideOf = [&](size_t segment) {
            return Math::Normalize(Math::Cross(knots[segment + 1].position - knots[segment].position, normal));
        };
        // The ends have only one segment, so the clamped indices take it twice and the mitre is
        // simply its side.
        const Vector3 before = sideOf(std::max<size_t>(index, 1) - 1);
        const Vector3 mitre = Math::Normalize(before + sideOf(std::min(index, knots.size() - 2)));
        const float halfWidth = Math::Lerp(startWidth, endWidth, share) / 2;
        // Dividing by the cosine of half the turn keeps the band's width through a corner. A right
        // angle gives 1 / 0.707, about 1.41 half widths; turns beyond 120 degrees stop at 2.
        const Vector3 side = mitre * halfWidth / std::max(Math::Dot(mitre, before), 1 / LONGEST_MITRE);

        const Vertex left = {position + side, color.Evaluate(share), {share, 1}};
        const Vertex right = {position - side, left.color, {share, 0}};
        if (index > 0) {
            mesh.AddQuad(lastRight, lastLeft, left, right);
        }
        lastLeft = left;
        lastRight = right;
    }
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Field("points", &LineRenderer::points);
    type.Field("usesWorldSpace", &LineRenderer::usesWorldSpace);
}

void LineRenderer::FillMesh(Mesh& mesh, const EffectView& view) const
{
    std::vector<Knot> knots;
    float length = 0;
    for (const Vector3& point : points) {
        const Vector3 position = usesWorldSpace ? point : GetTransform().TransformPoint(point);
        length += knots.empty() ? 0 : Math::Distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    // Until here `share` holds the length so far, as the total is known only after the last point.
    // Lengths 0, 1 and 4 become 0, 0.25 and 1.
    for (Knot& knot : knots) {
        knot.share = Math::InverseLerp(0, length, knot.share);
    }
    AddRibbon(mesh, view, std::move(knots));
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type)
{
    type.Field("time", &TrailRenderer::time);
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

void TrailRenderer::OnEnable()
{
    RibbonRenderer::OnEnable();
    Global<FrameLoop>().Add(FramePhase::EFFECTS, {this, &TrailRenderer::OnEffectsPhase});
}

void TrailRenderer::OnDisable()
{
    RibbonRenderer::OnDisable();
    Global<FrameLoop>().Remove(FramePhase::EFFECTS, {this, &TrailRenderer::OnEffectsPhase});
    // Marks do not age while disabled, so any that were kept would later join the old place to the
    // new.
    Clear();
}

void TrailRenderer::OnEffectsPhase()
{
    for (Mark& mark : _marks) {
        mark.age += Time::Delta();
    }
    // The last mark goes only once the one before it is too old as well. With `time` 0.5, ages
    // 0.1, 0.6 and 0.9 lose just the 0.9. A lone mark is judged by its own age.
    while (!_marks.empty() && _marks[std::max<size_t>(_marks.size(), 2) - 2].age >= time) {
        _marks.pop_back();
    }

    const Vector3 position = GetTransform().Position();
    if (_marks.empty() || Math::Distance(_marks.front().position, position) >= minVertexDistance) {
        _marks.insert(_marks.begin(), {position});
    }
}

void TrailRenderer::FillMesh(Mesh& mesh, const EffectView& view) const
{
    Mark newer = {GetTransform().Position()};
    std::vector<Knot> knots = {{newer.position}};
    for (const Mark& mark : _marks) {
        // Cuts the last stretch where the age would equal `time`. Between ages 0.1 and 0.6 with
        // `time` 0.5, the end lies 0.8 of the way to the older mark.
        const float reach = mark.age > time ? Math::InverseLerp(newer.age, mark.age, time) : 1;
        knots.push_back({Math::Lerp(newer.position, mark.position, reach), Math::InverseLerp(0, time, mark.age)});
        newer = mark;
    }
    AddRibbon(mesh, view, std::move(knots));
}

} // namespace Engine
