#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

enum class LightKind
{
    DIRECTIONAL,
    POINT
};
ENUM_NAMES(LightKind, DIRECTIONAL, POINT)

/// A camera is lit by the two brightest directional lights, which shine along their forward axes, and each thing by
/// the first four point lights that reach it. Only the brightest directional light casts shadows.
class Light final : public Component
{
    DECLARE_TYPE(Light, Component);

public:
    static void Describe(TypeBuilder<Light>& type);

    LightKind kind = LightKind::DIRECTIONAL;
    Color color = Color::WHITE;
    float intensity = 1.0f;
    /// The distance at which a point light has faded out.
    float range = 10.0f;
    bool castsShadows = false;
    /// How much of the light a shadow takes away, 0..1.
    float shadowStrength = 1.0f;
    /// The light serves the cameras that see any of these layers.
    LayerMask cullingMask = LayerMask::EVERYTHING;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
