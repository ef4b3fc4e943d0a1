#pragma once

#include "base/math/Vector.h"
#include "base/object/Handle.h"

#include <vector>

namespace Engine {

class Collider;

struct ContactPoint
{
    Vector3 position;

    /// Away from the other collider.
    Vector3 normal;
};

/// A contact, as one of its two sides sees it.
struct Collision
{
    /// True when the two are of the same colliders, seen from whichever side.
    bool IsOfSamePair(const Collision& that) const
    {
        return (collider == that.collider && other == that.other) || (collider == that.other && other == that.collider);
    }

    Handle<Collider> collider;
    Handle<Collider> other;

    /// How the other side moved against this one before the step.
    Vector3 relativeVelocity;

    /// None when the contact has ended.
    std::vector<ContactPoint> points;
};

// A component hears of contacts by deriving from these. In each fixed step they reach the enabled handlers on both
// colliders' objects and on those of their rigid bodies. A collider that is disabled leaves; one that is destroyed
// just goes silent.

/// Hears of a trigger and any other collider overlapping, whether or not either has a rigid body.
class TriggerHandler
{
public:
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

protected:
    ~TriggerHandler() = default;
};

/// Hears of solid colliders touching, of which one at least is moved by a rigid body.
class CollisionHandler
{
public:
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

protected:
    ~CollisionHandler() = default;
};

} // namespace Engine
