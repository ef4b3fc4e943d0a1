/*
 * Draws the stages of navigation mesh generation, from the solid heightfield to the convex
 * polygons, as boxes and lines on a GizmoSink. DisplayGeneration builds a Display, which lists the
 * open spans and the regions, and runs the one method that DRAWINGS holds for the chosen drawing.
 * Those methods choose what to draw and in which colour, and leave most of the placing to shared
 * helpers, where DrawBox turns a cell's corner into a box's centre. DisplayHoles is separate and
 * works from a marker alone.
 */
#include "ai/navmesh-tool/GenerationDisplay.h"

#include "ai/navmesh-tool/NavigationMarkers.h"
#include "ai/navmesh-tool/NavigationMeshGeneratorController.h"

namespace Quillon {
namespace {

using Shape = GizmoSink::Shape;

// Level 0 is black without a division, so maxLevel may be 0 there. Otherwise 3 of 4 gives 0.75.
Color Grey(int level, int maxLevel)
{
    const float share = level == 0 ? 0 : static_cast<float>(level) / static_cast<float>(maxLevel);
    return {share, share, share};
}

// Holds references and raw pointers to spans and regions that it does not own, so it serves one
// drawing and must not be kept across a new computation.
class Display
{
public:
    Display(const NavigationMeshGeneratorController& generator, GizmoSink& sink)
        : _generator(generator),
          _settings(generator.settings),
          _sink(sink),
          _spans(ListSpans(generator)),
          _live(generator.Regions().GetRegions(false)),
          _all(generator.Regions().GetRegions(true))
    {
    }

    // Static, because the constructor calls it while the members are still being set. Without a
    // computed heightfield the list is empty, so the loops over _spans never reach Field().
    static SpanList ListSpans(const NavigationMeshGeneratorController& generator)
    {
        SpanList spans;
        if (generator.HeighfieldComputed()) {
            for (OpenSpan& span : generator.GetOpenHeighfield()->Spans()) {
                spans.push_back(&span);
            }
        }
        return spans;
    }

    void DisplayDimension()
    {
        Vector3 corner = _generator.GetTransform().Position();
        // Raising the corner to minWalkableY moves the whole box up, as its height stays the same.
        corner.y = std::max(corner.y, _settings.minWalkableY);
        const Vector3 size(_settings.width, _settings.height, _settings.depth);
        _sink.DrawShape(Shape::WIRE_BOX, Math::Compose(corner + size * 0.5f, Math::IDENTITY, size), Color::BLACK);
    }

    void DisplaySolidHeighfield()
    {
        ForEachSolid([&](Vector3 corner, const SolidSpan& span) {
            // The field cannot be null here, as ForEachSolid calls back only when there is one.
            const bool isWalkable = _generator.GetSolidHeightfield()->IsWalkable(span);
            DrawColumn(corner, span.floor, span.ceil, isWalkable ? Color::GREEN : Color::RED);
        });
    }

    void DisplaySpanNormals()
    {
        ForEachSolid([&](Vector3 corner, const SolidSpan& span) {
            DrawCell(Shape::WIRE_BOX, corner, span.ceil, SlopeColor(span.normalDot));
        });
    }

    void DisplayOpenHeighfield()
    {
        for (const OpenSpan* span : _spans) {
            DrawColumn(OriginalPosition(*span), Field().Floor(*span), Field().Ceil(*span), Color::YELLOW);
        }
    }

    void DisplayNeighboursField()
    {
        constexpr Color COLORS[] = {Color::BLACK, Color::GRAY, Color::BLUE, Color::CYAN, Color::WHITE};
        for (const OpenSpan* span : _spans) {
            // The count indexes COLORS directly, so it must lie between 0 and 4. The braces make a
            // list of one from the pointer.
            DrawFloors(Shape::WIRE_BOX, {&span, 1}, COLORS[span->NumNeighbours()]);
        }
    }

    void DisplayBorders()
    {
        for (const OpenSpan* span : _spans) {
            DrawFloors(Shape::WIRE_BOX, {&span, 1},
                       span->borderDistance == OpenSpan::BORDER ? Color::BLACK : Color::WHITE);
        }
    }

    void DisplayDistanceField()
    {
        for (const OpenSpan* span : _spans) {
            const Color color = Grey(span->borderDistance, Field().MaxBorderDist());
            // The box floats halfway up the open space: floor 2 and ceiling 6 put it at 4.
            DrawCell(Shape::SOLID_BOX, OriginalPosition(*span), (Field().Floor(*span) + Field().Ceil(*span)) / 2,
                     color);
        }
    }

    void DisplayRegions()
    {
        for (const Region* region : _all) {
            DrawFloors(Shape::WIRE_BOX, region->spans, region->DisplayColor());
        }
    }

    void DisplayRegionsBorders()
    {
        for (const Region* region : _all) {
            DrawFloors(Shape::SOLID_BOX, region->borders, region->DisplayColor());
        }
    }

    void DisplayRegionsContours()
    {
        for (const Region* region : _all) {
            DrawLoops(region->contours, region->DisplayColor());
        }
    }

    void DisplayRegionsConnections()
    {
        // The largest count must be known before a shade can be worked out: with a maximum of 4, a
        // region with 1 connection gets 0.25. Without connections no floors are drawn.
        int mostConnections = 0;
        for (const Region* region : _all) {
            mostConnections = std::max(mostConnections, Count(region->connectedRegions));
        }
        for (const Region* region : mostConnections > 0 ? _all : std::vector<Region*>()) {
            DrawFloors(Shape::WIRE_BOX, region->spans, Grey(Count(region->connectedRegions), mostConnections));
        }
        for (const Region* region : _all) {
            for (const RegionLink& link : region->links) {
                const Vector3 start = Positions()[region->Vertex(link.inputArcId)];
                const Vector3 end = Positions()[link.region->Vertex(link.outputArcId)];
                // The line ends midway between the two linked vertices, not at the other region's
                // centre.
                _sink.DrawLine(CenterOf(*region), (start + end) * 0.5f, Color::BLUE);
            }
        }
    }

    void DisplayMandatoryVertices()
    {
        for (const Region* region : _all) {
            for (const SpanList& vertices : region->mandatoryVertices) {
                DrawFloors(Shape::SOLID_BOX, vertices, region->DisplayColor(), 0.5f);
            }
        }
    }

    void DisplaySimplifiedRegions()
    {
        for (const Region* region : _live) {
            DrawLoops(region->mandatoryVertices, region->DisplayColor());
        }
    }

    void DisplayConvexSubRegions()
    {
        // A region may have no graph, which the inner loop would dereference.
        for (const Region* region : Filter(_live, [](const Region* live) { return live->subRegionGraph != nullptr; })) {
            for (const Ref<GraphNode<Polygon>>& node : region->subRegionGraph->PresentNodes()) {
                // The last side asks for the corner numbered NumCorners(), so closing the outline
                // relies on Corner wrapping round to the first.
                for (int side = 0; side < node->content->NumCorners(); ++side) {
                    _sink.DrawLine(node->content->Corner(side), node->content->Corner(side + 1),
                                   region->DisplayColor());
                }
            }
        }
    }

private:
    // The mean of the first loop's vertices, so that loop must exist and hold a vertex. Closely
    // set vertices pull the result their way.
    Vector3 CenterOf(const Region& region) const
    {
        Vector3 sum;
        for (const OpenSpan* vertex : region.mandatoryVertices.front()) {
            sum += Positions()[*vertex];
        }
        return sum / static_cast<float>(region.mandatoryVertices.front().size());
    }

    const OpenHeighfield& Field() const { return *_generator.GetOpenHeighfield(); }
    const SpanPositions& Positions() const { return _generator.Regions().positions; }

    Vector3 OriginalPosition(const OpenSpan& span) const { return Field().OriginalPosition(span); }

    /// Bright green is flat and bright red is upright. Both darken towards the limit.
    Color SlopeColor(float normalDot) const
    {
        // With a limit of 0.6, a dot of 0.8 gives half green, 0.3 gives half red, and 0.6 itself
        // is black. A dot of 0 or less takes full red without the division, so the divisor there
        // is above 0.
        const float limit = _settings.maxDot;
        if (normalDot > limit) {
            return {0, (normalDot - limit) / (1 - limit), 0};
        }
        return {normalDot <= 0 ? 1 : (limit - normalDot) / limit, 0, 0};
    }

    void ForEachSolid(FunctionRef<void(Vector3 corner, const SolidSpan& span)> draw) const
    {
        const SolidHeighfield* solid = _generator.GetSolidHeightfield();
        // Without a field the loop ends at once. A cell can hold several spans, and each gets its
        // own call.
        for (int x = 0; solid && x < solid->Matrix().Width(); ++x) {
            for (int z = 0; z < solid->Matrix().Depth(); ++z) {
                for (const SolidSpan& span : solid->Matrix().At(x, z)) {
                    draw(solid->CellCorner(x, z), span);
                }
            }
        }
    }

    void DrawBox(Shape shape, Vector3 cellCorner, float centerY, Vector3 size, Color color)
    {
        // The corner gives x and z, moved by half a cell: x 4 with a cell size of 2 becomes 5. Its
        // y is ignored in favour of centerY.
        const Vector3 center(cellCorner.x + _settings.cellSize / 2, centerY, cellCorner.z + _settings.cellSize / 2);
        _sink.DrawShape(shape, Math::Compose(center, Math::IDENTITY, size), color);
    }

    void DrawColumn(Vector3 cellCorner, float floor, float ceil, Color color)
    {
        const Vector3 size(_settings.cellSize, ceil - floor, _settings.cellSize);
        DrawBox(Shape::WIRE_BOX, cellCorner, (floor + ceil) / 2, size, color);
    }

    void DrawCell(Shape shape, Vector3 cellCorner, float centerY, Color color, float scale = 1)
    {
        // The height is one cell's, whatever the span's, and is centred on centerY, so half of an
        // unscaled floor box lies below the floor.
        const Vector3 size(_settings.cellSize, _settings.cellheight, _settings.cellSize);
        DrawBox(shape, cellCorner, centerY, size * scale, color);
    }

    void DrawFloors(Shape shape, std::span<const OpenSpan* const> spans, Color color, float scale = 1)
    {
        for (const OpenSpan* span : spans) {
            DrawCell(shape, OriginalPosition(*span), Field().Floor(*span), color, scale);
        }
    }

    void DrawLoops(const std::vector<SpanList>& loops, Color color)
    {
        for (const SpanList& loop : loops) {
            for (size_t index = 0; index < loop.size(); ++index) {
                // The remainder joins the last vertex to the first: in a loop of 4, index 3 leads
                // to 0. An empty loop never gets here, so there is no division by 0.
                _sink.DrawLine(OriginalPosition(*loop[index]), OriginalPosition(*loop[(index + 1) % loop.size()]),
                               color);
            }
        }
    }

    const NavigationMeshGeneratorController& _generator;
    const NavmeshSettings& _settings;
    GizmoSink& _sink;
    const SpanList _spans;
    const std::vector<Region*> _live;
    const std::vector<Region*> _all;
};

/// By GenerationDrawing.
constexpr void (Display::* DRAWINGS[])() = {
    &Display::DisplayDimension,          &Display::DisplaySolidHeighfield,
    &Display::DisplaySpanNormals,        &Display::DisplayOpenHeighfield,
    &Display::DisplayNeighboursField,    &Display::DisplayBorders,
    &Display::DisplayDistanceField,      &Display::DisplayRegions,
    &Display::DisplayRegionsBorders,     &Display::DisplayRegionsContours,
    &Display::DisplayRegionsConnections, &Display::DisplayMandatoryVertices,
    &Display::DisplaySimplifiedRegions,  &Display::DisplayConvexSubRegions,
};

} // namespace

void DisplayGeneration(const NavigationMeshGeneratorController& generator, GenerationDrawing drawing, GizmoSink& sink)
{
    // Nothing is drawn during a computation, when the spans and regions that a Display points to
    // may change.
    if (!generator.Computing()) {
        // The drawing's number is its place in DRAWINGS, so the enum and the table must keep one
        // order.
        Display display(generator, sink);
        (display.*At(DRAWINGS, static_cast<int>(drawing)))();
    }
}

void DisplayHoles(const HoleNavigationController& marker, GizmoSink& sink)
{
    for (const Transform3D& hole : marker.holes) {
        // The shape is scaled, then turned, then moved, so the size runs along the hole's own
        // axes.
        const Matrix4 placement = Math::Compose(hole.position, Math::FromEuler(hole.angles), hole.size);
        sink.DrawShape(hole.sphere ? Shape::WIRE_SPHERE : Shape::WIRE_BOX, placement, Color::YELLOW);
    }
}

} // namespace Quillon
