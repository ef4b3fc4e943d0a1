#pragma once

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/Simulation.h"
#include "engine/physics/world/Solid.h"

namespace Engine {

/// The enabled colliders and rigid bodies of all scenes, as Global<PhysicsWorld>(). In each fixed step it moves the
/// bodies, and then tells of the overlaps of triggers and of contacts: first those that have ended, then the others.
class PhysicsWorld final : public Object
{
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    /// In the order in which they were enabled. There are tens of them, so questions simply go through the list.
    const std::vector<Handle<Collider>>& Colliders() const { return _colliders; }

    bool Overlap(const Solid& a, const Solid& b) { return _simulation.Overlap(a, b); }

private:
    void Step();
    std::vector<Collision> StepBodies();
    std::vector<Collision> FindTriggerOverlaps();

    std::vector<Handle<Collider>> _colliders;
    std::vector<Handle<Rigidbody>> _bodies;
    Simulation _simulation;

    /// As of the last step.
    std::vector<Collision> _overlaps;
    std::vector<Collision> _contacts;
    std::vector<Collision> _simulatedContacts;
};

} // namespace Engine
