#pragma once

#include "base/math/Ray.h"
#include "base/math/Rotation.h"
#include "base/object/Handle.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;

struct RaycastHit
{
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

} // namespace Engine

/// Questions about the enabled 3D colliders, triggers included, where they are at this moment.
namespace Engine::Physics {

/// The nearest hit. A ray does not hit a box, a sphere or a capsule that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::INFINITE,
                                  LayerMask layers = LayerMask::EVERYTHING);

/// One hit for each collider on the way, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::INFINITE,
                                   LayerMask layers = LayerMask::EVERYTHING);

// Overlaps are listed in the order in which the colliders were enabled.

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::EVERYTHING);
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation = Math::IDENTITY,
                                  LayerMask layers = LayerMask::EVERYTHING);

} // namespace Engine::Physics
