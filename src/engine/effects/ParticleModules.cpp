/*
 * Draws the birth place and direction of particles from a shape, and describes the fields of the
 * particle settings. ParticleShape::Draw takes a plain place and direction from DrawPlain, then
 * applies the shape's scale and rotation. DrawCount must agree with the numbers that DrawPlain
 * takes, because ParticleSystem skips its generator by that count at a birth and makes the draws
 * themselves later.
 */
#include "engine/effects/ParticleModules.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"

#include <cmath>

namespace Engine {
namespace {

/// The sine and cosine of an angle in radians, in one call that gives the very bits of sin and cos.
struct Turn
{
    explicit Turn(float radians) { ::sincosf(radians, &sine, &cosine); }

    float sine;
    float cosine;
};

Vector3 DrawOnCircle(Random& random)
{
    const Turn turn(random.Range(0.0f, 2 * Math::PI));
    return {turn.cosine, turn.sine, 0};
}

/// Before the shape's own scale and rotation. The roots spread the places evenly over the area or volume.
std::pair<Vector3, Vector3> DrawPlain(const ParticleShape& shape, Random& random)
{
    // Taken before the kind is known, so a box uses up this number too, though it has no need of
    // it.
    const float share = shape.fromEdge ? 1 : random.Value();
    switch (shape.kind) {
    case ParticleShapeKind::CONE: {
        const Vector3 outwards = DrawOnCircle(random);
        // Place and tilt grow together: a share of 0.25 with an angle of 30 starts at half the
        // radius and leans 15 degrees, and the centre shoots straight ahead.
        const Turn tilt(std::sqrt(share) * shape.angle * Math::DEGREES_TO_RADIANS);
        return {outwards * std::sqrt(share) * shape.radius, outwards * tilt.sine + Math::FORWARD * tilt.cosine};
    }
    case ParticleShapeKind::SPHERE:
    case ParticleShapeKind::HEMISPHERE: {
        Vector3 outwards = random.OnUnitSphere();
        // Folding the lower half upwards keeps the directions even and takes no further draws.
        outwards.z = shape.kind == ParticleShapeKind::HEMISPHERE ? std::abs(outwards.z) : outwards.z;
        // A share of 0.125 gives half the radius, within which an eighth of the volume lies.
        return {outwards * std::cbrt(share) * shape.radius, outwards};
    }
    case ParticleShapeKind::CIRCLE: {
        const Vector3 outwards = DrawOnCircle(random);
        return {outwards * std::sqrt(share) * shape.radius, outwards};
    }
    case ParticleShapeKind::BOX:
        break;
    }
    // The braces fix the order of the three draws from left to right, so a seed gives the same
    // place again.
    return {Vector3{random.Value(), random.Value(), random.Value()} - 0.5f, Math::FORWARD};
}

} // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type)
{
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

void ParticleEmission::Describe(TypeBuilder<ParticleEmission>& type)
{
    type.Field("rateOverTime", &ParticleEmission::rateOverTime);
    type.Field("rateOverDistance", &ParticleEmission::rateOverDistance);
    type.Field("bursts", &ParticleEmission::bursts);
    type.Field("withParent", &ParticleEmission::withParent);
}

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type)
{
    type.Field("kind", &ParticleShape::kind);
    type.Field("radius", &ParticleShape::radius);
    type.Field("angle", &ParticleShape::angle);
    type.Field("fromEdge", &ParticleShape::fromEdge);
    type.Field("scale", &ParticleShape::scale);
    type.Field("rotation", &ParticleShape::rotation);
}

std::pair<Vector3, Vector3> ParticleShape::Draw(Random& random) const
{
    const auto [place, direction] = DrawPlain(*this, random);
    // Only the place is scaled; scaling the direction would spoil its unit length and so the
    // starting speed.
    return {rotation * (place * scale), rotation * direction};
}

// A change to the draws in DrawPlain needs the same change here, or later particles would draw
// other numbers. A full sphere takes 3: the share and two for the direction.
int ParticleShape::DrawCount() const
{
    const int share = fromEdge ? 0 : 1;
    switch (kind) {
    case ParticleShapeKind::CONE:
    case ParticleShapeKind::CIRCLE:
        return share + 1;
    case ParticleShapeKind::SPHERE:
    case ParticleShapeKind::HEMISPHERE:
        return share + 2;
    case ParticleShapeKind::BOX:
        break;
    }
    return share + 3;
}

void ParticleCollision::Describe(TypeBuilder<ParticleCollision>& type)
{
    type.Field("enabled", &ParticleCollision::isEnabled);
    type.Field("planes", &ParticleCollision::planes);
    type.Field("bounce", &ParticleCollision::bounce);
    type.Field("friction", &ParticleCollision::friction);
}

void ParticleCollision::SetPlane(int index, Handle<SceneObject> plane)
{
    // Never shrinks the list. Setting index 4 in a list of two makes it five long, and the gaps
    // hold empty handles, which the system's step passes over.
    planes.resize(std::max(Count(planes), index + 1));
    At(planes, index) = plane;
}

} // namespace Engine
