/*
 * Turns each live particle of the system beside it into one quad. Reading the system is not
 * passive: ParticleCount first brings it to the present, and Particles then also carries out the
 * draws and motions that it had put off. An empty system therefore leaves before that second part.
 */
#include "engine/effects/ParticleRenderer.h"

#include "engine/effects/ParticleSystem.h"

namespace Engine {

void ParticleRenderer::Describe(TypeBuilder<ParticleRenderer>& type)
{
    type.Field("facing", &ParticleRenderer::facing);
    type.Field("lengthScale", &ParticleRenderer::lengthScale);
    type.Field("speedScale", &ParticleRenderer::speedScale);
    type.Field("towardEye", &ParticleRenderer::towardEye);
}

void ParticleRenderer::FillMesh(Mesh& mesh, const EffectView& view) const
{
    ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) {
        return;
    }

    const Transform& transform = GetTransform();
    const Matrix4 toWorld = system->Space() == ParticleSpace::LOCAL ? transform.LocalToWorld() : Matrix4();
    // Turns the quad's normal to the vertical, so that it lies level whatever the view.
    const Quaternion plane =
        facing == ParticleFacing::UP ? Math::LookRotation(Math::DOWN, Math::FORWARD) : view.rotation;
    for (const Particle& particle : system->Particles()) {
        const Vector3 place = Math::TransformPoint(toWorld, particle.position);
        const Vector3 position = place + view.ToEye(place) * towardEye;
        const Color color = particle.color * system->colorOverLifetime.Evaluate(particle.LifeShare());
        const float growth = system->sizeOverLifetime.Evaluate(particle.LifeShare());
        // Only the x scale counts, and its absolute value keeps a mirrored object's particles from
        // turning inside out.
        const float size = particle.size * growth * std::abs(transform.LossyScale().x);

        if (facing == ParticleFacing::STRETCHED) {
            const Vector3 velocity = Math::TransformVector(toWorld, particle.velocity);
            // A particle at rest has no direction to normalize, so it points along the object
            // instead.
            const Vector3 heading = velocity == Math::ZERO ? transform.Forward() : Math::Normalize(velocity);
            const Vector3 along = heading * (size * lengthScale + Math::Length(velocity) * speedScale) / 2.0f;
            const Vector3 across = Math::Normalize(Math::Cross(heading, view.ToEye(position))) * size / 2.0f;
            // Centred half a length back, so the head lies at the particle. Size 0.5, length scale
            // 2, speed 10 and speed scale 0.1 make it 2 long, centred 1 behind.
            AddQuad(mesh, position - along, along, across, color);
        } else {
            // The particle's own turn is applied first, within the quad's plane, and the plane's
            // rotation after it.
            const Quaternion turned = plane * Math::AngleAxis(particle.rotation, Math::FORWARD);
            AddQuad(mesh, position, turned * Math::RIGHT * size / 2.0f, turned * Math::UP * size / 2.0f, color);
        }
    }
}

} // namespace Engine
