/*
 * Turns a point on the screen into a ray of the camera on the same object and reports the nearest
 * 3D collider as a PointerHit. It is registered with the EventSystem only between OnEnable and
 * OnDisable.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

void PhysicsRaycaster::Describe(TypeBuilder<PhysicsRaycaster>& type)
{
    type.Field("eventMask", &PhysicsRaycaster::eventMask);
}

std::optional<PointerHit> PhysicsRaycaster::Raycast(Vector2 screenPoint)
{
    Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) {
        return std::nullopt;
    }

    // A layer must be in both masks: bits 0110 and 0011 leave 0010.
    const LayerMask layers{eventMask.bits & camera->cullingMask.bits};
    const std::optional<RaycastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane, layers);
    if (!hit) {
        return std::nullopt;
    }
    // The distance runs from this object's position to the point; hit->distance is not used.
    return PointerHit{&hit->collider->Owner(), camera, hit->point,
                      Math::Distance(GetTransform().Position(), hit->point)};
}

void PhysicsRaycaster::OnEnable()
{
    Global<EventSystem>().AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable()
{
    Global<EventSystem>().RemoveRaycaster(this);
}

} // namespace Engine
