/*
 * Steps Bullet's world from the scene and writes the result back. `Step` groups solid colliders by
 * the simulated body that carries them, matches the groups against the bodies kept from the last
 * step, simulates, collects contacts and then moves the scene's transforms. Places, masses and
 * velocities are read afresh each time; what lives on in `World` is the Bullet objects with their
 * contacts. `Overlap` stands apart and tests two solids directly.
 */
#include "engine/physics/world/Simulation.h"

#include "base/containers/Lists.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/BulletConversions.h"
#include "engine/physics/world/Solid.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {

constexpr Vector3 GRAVITY(0.0f, -9.81f, 0.0f);
// Bullet takes a mass of 0 for a body that cannot move, so a simulated body gets at least this
// much.
constexpr float LEAST_MASS = 0.001f;

/// Bodies at rest hover this close at most, and still count as touching.
constexpr float CONTACT_GAP = 0.01f;

struct Part
{
    Handle<Collider> collider;
    Ref<Solid> solid;

    bool operator==(const Part&) const = default;
};

/// The colliders of one simulated rigid body, or one collider that nothing moves.
struct Assembly
{
    Handle<Rigidbody> rigidbody;
    std::vector<Part> parts;

    bool operator==(const Assembly&) const = default;
};

std::vector<Assembly> GatherAssemblies(const std::vector<Handle<Rigidbody>>& bodies,
                                       const std::vector<Handle<Collider>>& colliders)
{
    std::vector<Assembly> assemblies;
    for (const Handle<Rigidbody>& body : bodies) {
        if (body->IsSimulated()) {
            assemblies.push_back({body});
        }
    }
    // With nothing to move there is nothing to simulate: the empty list makes `Match` drop the
    // bodies it kept, static ones included.
    if (assemblies.empty()) {
        return assemblies;
    }

    for (const Handle<Collider>& collider : colliders) {
        if (collider->isTrigger || collider->IsFlat()) {
            continue;
        }
        const Rigidbody* body = collider->AttachedRigidbody();
        // A collider without a body must not match by null, as assemblies of static colliders have
        // a null `rigidbody` too. One whose body is not simulated finds no owner either, and
        // becomes static with an assembly of its own.
        Assembly* owner =
            FindFirst(assemblies, [&](const Assembly& assembly) { return body && assembly.rigidbody == body; });
        (owner ? *owner : assemblies.emplace_back()).parts.push_back({collider, &collider->CurrentSolid()});
    }
    return assemblies;
}

/// An assembly in Bullet's world. It lasts while its parts stay the same, so that Bullet remembers its contacts.
class Body
{
public:
    Body(btDynamicsWorld& world, Assembly source)
        : assembly(std::move(source)), _world(world), _body(0, nullptr, &_shape)
    {
        // The children start at the identity until `ReadScene` places them. The compound keeps
        // bare pointers to shapes that the solids own, so those solids must outlast it.
        for (const Part& part : assembly.parts) {
            _shape.addChildShape(btTransform::getIdentity(), part.solid->BulletObject().getCollisionShape());
        }
        _body.setUserPointer(this);
        _body.setActivationState(DISABLE_DEACTIVATION);
        // This comes before the body is added, because Bullet sorts bodies into static and moving
        // by the mass they have at that moment.
        ReadScene();
        _world.addRigidBody(&_body);
    }

    // Bullet holds the address of `_body`, and the user pointer that of this object, so it must
    // stay where it was made.
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() { _world.removeRigidBody(&_body); }

    void ReadScene()
    {
        const btTransform frame = CentreOfMassFrame();
        for (int index = 0; index < Count(assembly.parts); ++index) {
            _shape.updateChildTransform(index, frame.inverseTimes(PlaceOf(assembly.parts[index])));
        }
        if (assembly.rigidbody) {
            ReadMotion(*assembly.rigidbody);
            // Two parts centred at x = 0 and x = 2 put the frame at x = 1. With the transform at x
            // = 0 and unrotated the offset is -1, so a body that ends unrotated at x = 4 sets the
            // transform to x = 3.
            _originOffset = frame.invXform(ToBullet(assembly.rigidbody->GetTransform().Position()));
        }
        // This follows `ReadMotion`, because Bullet derives the world inertia here from the mass
        // properties and the rotation.
        _body.setCenterOfMassTransform(frame);
    }

    void WriteScene() const
    {
        Rigidbody* rigidbody = assembly.rigidbody.Get();
        if (!rigidbody) {
            return;
        }
        rigidbody->velocity = FromBullet(_body.getLinearVelocity());
        rigidbody->angularVelocity = FromBullet(_body.getAngularVelocity()) * Math::RADIANS_TO_DEGREES;
        rigidbody->GetTransform().SetRotation(RotationOf(_body.getWorldTransform()));
        rigidbody->GetTransform().SetPosition(FromBullet(_body.getWorldTransform() * _originOffset));
    }

    Vector3 VelocityBeforeStep() const { return assembly.rigidbody ? assembly.rigidbody->velocity : Math::ZERO; }

    /// `index` is that of a contact point, which for a mesh counts triangles.
    Handle<Collider> ColliderAt(int index) const
    {
        // An index outside the parts, such as triangle 37 of a lone mesh, falls back to the first
        // part. A body without parts has an empty shape, touches nothing and never gets here.
        return assembly.parts[HasIndex(assembly.parts, index) ? index : 0].collider;
    }

    const Assembly assembly;

private:
    static const btTransform& PlaceOf(const Part& part) { return part.solid->BulletObject().getWorldTransform(); }

    /// Amid the centres of the parts.
    btTransform CentreOfMassFrame() const
    {
        if (!assembly.rigidbody) {
            return PlaceOf(assembly.parts.front());
        }
        const Transform& transform = assembly.rigidbody->GetTransform();
        Vector3 centre = assembly.parts.empty() ? transform.Position() : Math::ZERO;
        for (const Part& part : assembly.parts) {
            centre += FromBullet(PlaceOf(part).getOrigin()) / static_cast<float>(assembly.parts.size());
        }
        return ToBullet(centre, transform.Rotation());
    }

    void ReadMotion(const Rigidbody& rigidbody)
    {
        const float mass = std::max(rigidbody.mass, LEAST_MASS);
        btVector3 inertia(0, 0, 0);
        // Zero inertia tells Bullet that no torque turns the body.
        if (!rigidbody.freezeRotation && !assembly.parts.empty()) {
            _shape.calculateLocalInertia(mass, inertia);
        }
        _body.setMassProps(mass, inertia);
        // Without this flag `addRigidBody` would replace the gravity set below with the world's
        // own. The mass has to be set first, since Bullet stores gravity as a force.
        _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
        _body.setGravity(ToBullet(rigidbody.useGravity ? GRAVITY : Math::ZERO));
        _body.setLinearVelocity(ToBullet(rigidbody.velocity));
        _body.setAngularVelocity(ToBullet(rigidbody.angularVelocity * Math::DEGREES_TO_RADIANS));
    }

    btDynamicsWorld& _world;
    btCompoundShape _shape{false};
    btRigidBody _body;
    btVector3 _originOffset{0, 0, 0};
};

// Points of the same two colliders share one entry, even across manifolds: a box resting on four
// corners gives one collision with four points.
void AddContacts(const btPersistentManifold& manifold, std::vector<Collision>& collisions)
{
    const Body& a = *static_cast<const Body*>(manifold.getBody0()->getUserPointer());
    const Body& b = *static_cast<const Body*>(manifold.getBody1()->getUserPointer());
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        if (point.getDistance() > CONTACT_GAP) {
            continue;
        }
        // The velocity is that of b as seen from a: with a falling at y = -5 onto a still floor b,
        // it is y = 5.
        const Collision pair{a.ColliderAt(point.m_index0), b.ColliderAt(point.m_index1),
                             b.VelocityBeforeStep() - a.VelocityBeforeStep()};
        Collision* known = FindFirst(collisions, [&](const Collision& collision) {
            return collision.collider == pair.collider && collision.other == pair.other;
        });
        Collision& collision = known ? *known : collisions.emplace_back(pair);
        collision.points.push_back({FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
    }
}

struct OverlapResult final : btCollisionWorld::ContactResultCallback
{
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        isOverlapping |= point.getDistance() <= 0;
        return 0;
    }

    bool isOverlapping = false;
};

} // namespace

class Simulation::World
{
public:
    /// Keeps the bodies whose assemblies are still there, and makes new ones for the others.
    void Match(const std::vector<Assembly>& assemblies)
    {
        // Stale bodies go first, so that a collider that changed owners is never in the world
        // twice.
        std::erase_if(bodies, [&](const std::unique_ptr<Body>& body) { return !Contains(assemblies, body->assembly); });
        for (const Assembly& assembly : assemblies) {
            const auto* known =
                FindFirst(bodies, [&](const std::unique_ptr<Body>& body) { return body->assembly == assembly; });
            if (known) {
                (*known)->ReadScene();
            } else {
                bodies.push_back(std::make_unique<Body>(dynamics, assembly));
            }
        }
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    // Declared last and so destroyed first: each `Body` removes itself from `dynamics`, which in
    // turn points to the members above it.
    std::vector<std::unique_ptr<Body>> bodies;
};

Simulation::Simulation() : _world(std::make_unique<World>()) {}

Simulation::~Simulation() = default;

std::vector<Collision> Simulation::Step(const std::vector<Handle<Rigidbody>>& bodies,
                                        const std::vector<Handle<Collider>>& colliders, float seconds)
{
    std::vector<Collision> collisions;
    _world->Match(GatherAssemblies(bodies, colliders));
    if (_world->bodies.empty()) {
        return collisions;
    }

    // With a maximum of 0 substeps, Bullet makes one step of `seconds` rather than slices of a
    // fixed length.
    _world->dynamics.stepSimulation(seconds, 0);
    // Contacts are read before the scene is written, as `VelocityBeforeStep` reads the scene and
    // would otherwise give the new velocities.
    for (int index = 0; index < _world->dispatcher.getNumManifolds(); ++index) {
        AddContacts(*_world->dispatcher.getManifoldByIndexInternal(index), collisions);
    }
    for (const std::unique_ptr<Body>& body : _world->bodies) {
        body->WriteScene();
    }
    return collisions;
}

bool Simulation::Overlap(const Solid& a, const Solid& b)
{
    OverlapResult result;
    if (a.WorldBounds().Intersects(b.WorldBounds())) {
        _world->dynamics.contactPairTest(&a.BulletObject(), &b.BulletObject(), result);
    }
    return result.isOverlapping;
}

} // namespace Engine
