#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "base/types/Enum.h"

namespace Quillon {

class HoleNavigationController;
class NavigationMeshGeneratorController;

/// Takes the shapes of a debug drawing.
class GizmoSink
{
public:
    enum class Shape
    {
        WIRE_BOX,
        SOLID_BOX,
        WIRE_SPHERE
    };

    virtual ~GizmoSink() = default;
    virtual void DrawLine(Vector3 from, Vector3 to, Color color) = 0;

    /// `placement` moves a shape that is one unit across from the origin.
    virtual void DrawShape(Shape shape, const Matrix4& placement, Color color) = 0;
};

/// What can be shown of a generation, in the order of its steps.
enum class GenerationDrawing
{
    DIMENSION,
    SOLID_HEIGHTFIELD,
    SPAN_NORMALS,
    OPEN_HEIGHTFIELD,
    NEIGHBOURS_FIELD,
    BORDERS,
    DISTANCE_FIELD,
    REGIONS,
    REGIONS_BORDERS,
    REGIONS_CONTOURS,
    REGIONS_CONNECTIONS,
    MANDATORY_VERTICES,
    SIMPLIFIED_REGIONS,
    CONVEX_SUB_REGIONS
};
ENUM_NAMES(GenerationDrawing, DIMENSION, SOLID_HEIGHTFIELD, SPAN_NORMALS, OPEN_HEIGHTFIELD, NEIGHBOURS_FIELD, BORDERS,
           DISTANCE_FIELD, REGIONS, REGIONS_BORDERS, REGIONS_CONTOURS, REGIONS_CONNECTIONS, MANDATORY_VERTICES,
           SIMPLIFIED_REGIONS, CONVEX_SUB_REGIONS)

/// Draws nothing during a run, nor what no step has made yet.
void DisplayGeneration(const NavigationMeshGeneratorController& generator, GenerationDrawing drawing, GizmoSink& sink);

void DisplayHoles(const HoleNavigationController& marker, GizmoSink& sink);

} // namespace Quillon
