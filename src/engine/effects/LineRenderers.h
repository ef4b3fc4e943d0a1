#pragma once

#include "base/math/Gradient.h"
#include "engine/effects/EffectRenderer.h"

namespace Engine {

/// A band through a row of points. The texture's x runs along it.
class RibbonRenderer : public EffectRenderer
{
    DECLARE_TYPE(RibbonRenderer, EffectRenderer);

public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    /// In the world's units, whatever the object's scale.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// From 0 at the start to 1. It is taken at the points, and blended between them.
    Gradient color;
    /// Lies level, as on the ground, and does not turn to the camera.
    bool isFlat = false;

protected:
    struct Knot
    {
        Vector3 position;
        /// From 0 at the start to 1.
        float share = 0;
    };

    RibbonRenderer() : EffectRenderer("Materials/Effects/Beam") {}

    void AddRibbon(Mesh& mesh, const EffectView& view, std::vector<Knot> knots) const;
};

class LineRenderer final : public RibbonRenderer
{
    DECLARE_TYPE(LineRenderer, RibbonRenderer);

public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vector3> points;
    /// Otherwise the points are in the object's own space.
    bool usesWorldSpace = true;

private:
    void FillMesh(Mesh& mesh, const EffectView& view) const override;
};

/// Draws the way that its object has come. It starts at the object, and ends where that was `time` seconds ago.
class TrailRenderer final : public RibbonRenderer
{
    DECLARE_TYPE(TrailRenderer, RibbonRenderer);

public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    TrailRenderer() { endWidth = 0; }

    /// Forgets the way, as after a leap. Disabling does the same.
    void Clear() { _marks.clear(); }

    float time = 0.5f;
    /// How far the object moves before another point is recorded.
    float minVertexDistance = 0.1f;

private:
    struct Mark
    {
        Vector3 position;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnEffectsPhase();
    void FillMesh(Mesh& mesh, const EffectView& view) const override;

    /// The newest first. The last may be older than `time`, so that the end can slide away from it.
    std::vector<Mark> _marks;
};

} // namespace Engine
