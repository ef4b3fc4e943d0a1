#pragma once

#include "engine/effects/EffectRenderer.h"

namespace Engine {

enum class ParticleFacing
{
    CAMERA,
    /// Drawn out along its motion, behind the particle. The texture's x runs from the tail to the head.
    STRETCHED,
    /// Level, as on the ground.
    UP,
};
ENUM_NAMES(ParticleFacing, CAMERA, STRETCHED, UP)

/// Draws the particles of the ParticleSystem beside it, in one call.
class ParticleRenderer final : public EffectRenderer
{
    DECLARE_TYPE(ParticleRenderer, EffectRenderer);

public:
    static void Describe(TypeBuilder<ParticleRenderer>& type);

    ParticleRenderer() : EffectRenderer("Materials/Effects/Glow") {}

    ParticleFacing facing = ParticleFacing::CAMERA;
    /// A stretched particle is `size * lengthScale + speed * speedScale` long.
    float lengthScale = 2;
    float speedScale = 0;
    /// Metres that each particle is drawn nearer the eye than it is, so that a glow inside a body or at a wall is not
    /// hidden by the surface in front of it. Its size on the screen barely changes.
    float towardEye = 0;

private:
    void FillMesh(Mesh& mesh, const EffectView& view) const override;
};

} // namespace Engine
