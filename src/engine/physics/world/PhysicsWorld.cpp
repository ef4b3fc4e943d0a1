/*
 * Runs the fixed step of physics and tells components what began, goes on or ended. Step moves the
 * bodies, looks for trigger overlaps where they now stand, and compares both lists with those of
 * the step before. TellChanges turns the differences into phases, and each pair is then told to
 * both sides through a Teller, which picks the hook.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {
namespace {

// The values index the HOOKS arrays below, so the hooks must stand in this same order.
enum class Phase
{
    ENTER,
    STAY,
    EXIT
};

using Teller = void (*)(Component& listener, Phase phase, const Collision& collision);

void TellOfOverlap(Component& listener, Phase phase, const Collision& overlap)
{
    constexpr std::array HOOKS = {&TriggerHandler::OnTriggerEnter, &TriggerHandler::OnTriggerStay,
                                  &TriggerHandler::OnTriggerExit};
    if (auto* handler = Cast<TriggerHandler>(&listener)) {
        (handler->*HOOKS[static_cast<size_t>(phase)])(*overlap.other);
    }
}

void TellOfContact(Component& listener, Phase phase, const Collision& contact)
{
    constexpr std::array HOOKS = {&CollisionHandler::OnCollisionEnter, &CollisionHandler::OnCollisionStay,
                                  &CollisionHandler::OnCollisionExit};
    if (auto* handler = Cast<CollisionHandler>(&listener)) {
        (handler->*HOOKS[static_cast<size_t>(phase)])(contact);
    }
}

void TellOneSide(Teller tell, Phase phase, const Collision& collision)
{
    // The handle is empty once its collider has been destroyed, and then this side has no one to
    // tell.
    if (!collision.collider) {
        return;
    }
    // A copy that holds references, so a handler may add or remove components while the loop runs.
    std::vector<Ref<Component>> listeners = collision.collider->Owner().Components();
    const Rigidbody* body = collision.collider->AttachedRigidbody();
    // A body on the collider's own object is skipped, as its components are already listed and
    // would be told twice.
    if (body && &body->Owner() != &collision.collider->Owner()) {
        AddRange(listeners, body->Owner().Components());
    }
    for (const Ref<Component>& listener : listeners) {
        // Checked before each call, because an earlier listener may have disabled this one or
        // destroyed the other collider.
        if (listener->IsActiveAndEnabled() && collision.other) {
            Console::Guard(listener->TypeName(), [&] { tell(*listener, phase, collision); });
        }
    }
}

// Takes the collision by value because it is turned round for the second side: a relative velocity
// of (0, -3, 0) for the first becomes (0, 3, 0) for the other, and the normals flip likewise.
void TellBothSides(Teller tell, Phase phase, Collision collision)
{
    TellOneSide(tell, phase, collision);
    std::swap(collision.collider, collision.other);
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint& point : collision.points) {
        point.normal = -point.normal;
    }
    TellOneSide(tell, phase, collision);
}

bool HasPair(const std::vector<Collision>& collisions, const Collision& pair)
{
    return std::ranges::any_of(collisions, [&](const Collision& collision) { return collision.IsOfSamePair(pair); });
}

void TellChanges(Teller tell, const std::vector<Collision>& before, const std::vector<Collision>& now)
{
    for (const Collision& collision : before) {
        if (!HasPair(now, collision)) {
            // Only the two colliders are passed on, so an ended contact has no points.
            TellBothSides(tell, Phase::EXIT, {collision.collider, collision.other});
        }
    }
    for (const Collision& collision : now) {
        TellBothSides(tell, HasPair(before, collision) ? Phase::STAY : Phase::ENTER, collision);
    }
}

/// The colliders of one object or of one rigid body do not notice each other.
bool CanMeet(const Collider& a, const Collider& b)
{
    // The first test matters: two colliders without a body both give null, and must not count as
    // parts of one body.
    const bool isSameBody = a.AttachedRigidbody() && a.AttachedRigidbody() == b.AttachedRigidbody();
    return a.IsFlat() == b.IsFlat() && &a.Owner() != &b.Owner() && !isSameBody;
}

} // namespace

PhysicsWorld::PhysicsWorld()
{
    Global<FrameLoop>().Add(FramePhase::PHYSICS, {this, &PhysicsWorld::Step});
}

void PhysicsWorld::Add(Collider& collider)
{
    _colliders.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    RemoveFirst(_colliders, &collider);
}

void PhysicsWorld::Add(Rigidbody& body)
{
    _bodies.emplace_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body)
{
    RemoveFirst(_bodies, &body);
}

void PhysicsWorld::Step()
{
    // Both new lists are complete before the first handler runs, so colliders that handlers enable
    // or disable do not change which pairs this step tells of. The old lists move out to be
    // compared.
    const std::vector<Collision> contacts = std::exchange(_contacts, StepBodies());
    const std::vector<Collision> overlaps = std::exchange(_overlaps, FindTriggerOverlaps());
    TellChanges(&TellOfOverlap, overlaps, _overlaps);
    TellChanges(&TellOfContact, contacts, _contacts);
}

std::vector<Collision> PhysicsWorld::StepBodies()
{
    std::vector<Collision> contacts = _simulation.Step(_bodies, _colliders, Time::FIXED_DELTA);

    // Bullet now and then loses a sliding contact for one step, so a contact ends only when it is missed twice.
    for (const Collision& previous : std::exchange(_simulatedContacts, contacts)) {
        // _simulatedContacts already holds the bare result of this step, without the pairs added
        // here, so a contact is carried over once only. Seen in step 1 and missed in step 2, it is
        // still returned in 2; missed again in step 3, it is gone and its exit is told.
        if (!HasPair(contacts, previous)) {
            contacts.push_back(previous);
        }
    }
    return contacts;
}

std::vector<Collision> PhysicsWorld::FindTriggerOverlaps()
{
    std::vector<Collision> overlaps;
    for (size_t first = 0; first < _colliders.size(); ++first) {
        Collider& trigger = *_colliders[first];
        if (!trigger.isTrigger) {
            continue;
        }
        for (size_t second = 0; second < _colliders.size(); ++second) {
            Collider& other = *_colliders[second];
            // Two triggers come up from both sides, so the pair is tested only when the outer
            // index is the smaller: triggers 0 and 2 meet at first = 0 and are skipped at first =
            // 2. A solid collider is never the outer one, so its pair with a trigger is tested
            // whatever their order.
            const bool isTested = other.isTrigger && second <= first;
            if (!isTested && CanMeet(trigger, other) && Overlap(trigger.CurrentSolid(), other.CurrentSolid())) {
                overlaps.push_back({&trigger, &other});
            }
        }
    }
    return overlaps;
}

} // namespace Engine
