#pragma once

#include "base/math/Vector.h"
#include "engine/render/materials/PropertyId.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Halberd {

/// The decal that a bullet leaves where it strikes: its shader draws one impact of a sheet of `frames`, placed, scaled
/// and turned at random inside `size` on each reset, and animated by the time since.
class ImpactFx final : public Component
{
    DECLARE_TYPE(ImpactFx, Component);

public:
    static constexpr char TIME_SHADERPARAM[] = "_MyTime";
    static constexpr char IMPACT_SHADERPARAM[] = "_Impact";
    static constexpr char IMPACT_FRAMES_SHADERPARAM[] = "_ImpactFrames";
    static constexpr char CAM_BULLET_DOT_SHADERPARAM[] = "_Dir";

    static void Describe(TypeBuilder<ImpactFx>& type);

    /// Draws a new impact and starts its time again.
    void Reset();

    /// Hands the impact to the shader and shows or hides the decal.
    void SetActive(bool active);

    /// Seconds.
    void UpdateImpact(float deltatime);

    const Vector4& impactParams() const { return _impactParams; }

    /// Metres: impacts fall within a width of x and a height of y/2 above the decal's origin.
    Vector2 size{0.0f};
    float elapsedTime = 0;

    /// How squarely the camera looks along the bullet, from the shader's point of view.
    float camBulletDot = 0;

    /// The layout of the impact sheet, as the shader reads it.
    Vector4 frames{0.0f};

private:
    static constexpr Engine::PropertyId TIME_ID = TIME_SHADERPARAM;
    static constexpr Engine::PropertyId IMPACT_ID = IMPACT_SHADERPARAM;
    static constexpr Engine::PropertyId IMPACT_FRAMES_ID = IMPACT_FRAMES_SHADERPARAM;
    static constexpr Engine::PropertyId CAM_BULLET_DOT_ID = CAM_BULLET_DOT_SHADERPARAM;

    Engine::Renderer& ImpactRenderer();

    Handle<Engine::Renderer> _impactFxRenderer;

    /// x and y place the impact, z scales it from 0.5 to 1, w turns it, in degrees.
    Vector4 _impactParams{0.0f};
};

} // namespace Halberd
