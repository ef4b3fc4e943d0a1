/*
 * Answers ray and overlap questions by going through the PhysicsWorld's list of enabled colliders
 * and testing them one at a time. Both kinds of question pass a collider through IsCandidate
 * first, which drops flat colliders and layers outside the mask. The rest are asked for
 * CurrentSolid, which places the volume by the transform at that moment, so an answer does not
 * wait for the next fixed step.
 */
#include "engine/physics/Physics.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

bool IsCandidate(const Collider& collider, LayerMask layers)
{
    return !collider.IsFlat() && layers.Contains(collider.Owner().layer);
}

std::vector<Collider*> Overlap(const ColliderShape& shape, Vector3 center, Quaternion rotation, LayerMask layers)
{
    PhysicsWorld& world = Global<PhysicsWorld>();
    // The probe is never added to the world's list, so it cannot turn up among its own results.
    const Ref<Solid> probe = New<Solid>(shape);
    probe->Place(center, rotation);

    std::vector<Collider*> found;
    for (const Handle<Collider>& collider : world.Colliders()) {
        if (IsCandidate(*collider, layers) && world.Overlap(*probe, collider->CurrentSolid())) {
            found.push_back(collider.Get());
        }
    }
    return found;
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    // Gathers and sorts all the hits to take one, so it costs as much as RaycastAll.
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers)
{
    std::vector<RaycastHit> hits;
    for (const Handle<Collider>& collider : Global<PhysicsWorld>().Colliders()) {
        if (!IsCandidate(*collider, layers)) {
            continue;
        }
        if (const std::optional<RaycastHit> hit = collider->CurrentSolid().Raycast(ray, maxDistance)) {
            hits.emplace_back(*hit).collider = collider;
        }
    }
    // The sort is stable: of two hits at the same distance, the collider enabled first stays in
    // front, and Raycast returns that one.
    StableSortBy(hits, [](const RaycastHit& hit) { return hit.distance; });
    return hits;
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers)
{
    return Overlap({ShapeKind::SPHERE, Vector3(radius)}, center, Math::IDENTITY, layers);
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, LayerMask layers)
{
    return Overlap({ShapeKind::BOX, halfSize}, center, rotation, layers);
}

} // namespace Engine::Physics
