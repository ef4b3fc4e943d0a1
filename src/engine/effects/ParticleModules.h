#pragma once

#include "base/math/Random.h"
#include "engine/effects/MinMax.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct ParticleBurst
{
    static void Describe(TypeBuilder<ParticleBurst>& type);

    /// Seconds into each cycle.
    float time = 0;
    /// Rounded to a whole number. It never exceeds `max`, even where `min` does.
    MinMax<float> count = 10.0f;
};

/// When particles are born.
struct ParticleEmission
{
    static void Describe(TypeBuilder<ParticleEmission>& type);

    /// Particles a second.
    float rateOverTime = 0;
    /// Particles for each metre that the object moves.
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    /// Particles for each one that code asks of the parent object's system with Emit: the sparks of an impact.
    int withParent = 0;
};

enum class ParticleShapeKind
{
    /// From a disc, spreading about +z.
    CONE,
    /// Outwards.
    SPHERE,
    /// Outwards, on the side of +z.
    HEMISPHERE,
    /// Outwards in the xy plane.
    CIRCLE,
    /// From a cube of one unit, along +z.
    BOX,
};
ENUM_NAMES(ParticleShapeKind, CONE, SPHERE, HEMISPHERE, CIRCLE, BOX)

/// Where particles are born, and which way they set off. Left alone it is a point that shoots along +z.
struct ParticleShape
{
    static void Describe(TypeBuilder<ParticleShape>& type);

    /// A place and a unit direction, in the object's space.
    std::pair<Vector3, Vector3> Draw(Random& random) const;
    /// The numbers that Draw takes from the generator.
    int DrawCount() const;

    ParticleShapeKind kind = ParticleShapeKind::CONE;
    float radius = 0;
    /// Between a cone's axis and its side, in degrees.
    float angle = 0;
    /// Uses only the rim or surface of a round shape.
    bool fromEdge = false;
    Vector3 scale = Math::ONE;
    Quaternion rotation = Math::IDENTITY;
};

/// Lets particles bounce off endless planes.
struct ParticleCollision
{
    static void Describe(TypeBuilder<ParticleCollision>& type);

    /// Grows the list if need be.
    void SetPlane(int index, Handle<SceneObject> plane);

    bool isEnabled = false;
    /// Each goes through its object, and faces along that object's y axis.
    std::vector<Handle<SceneObject>> planes;
    /// The share of the speed into the plane that comes back.
    float bounce = 0.4f;
    /// The share of the speed along the plane that a bounce takes away.
    float friction = 0.3f;
};

} // namespace Engine
