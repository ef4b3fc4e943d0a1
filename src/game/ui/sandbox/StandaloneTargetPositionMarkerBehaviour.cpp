/*
 * Builds a ring mesh, lets the pointer drag it over the ground, and records which colliders stand
 * in it. OnStart finds the mesh components and builds the ring; OnPointerDown stores a grab offset
 * that OnDrag adds to each ground hit. The trigger callbacks keep two lists in order of entry, one
 * of soldier controllers and one of smart object controllers. GetNextAgent and GetNextSmartObject
 * step through them with separate indexes but share one target marker, so a step in either list
 * moves it.
 */
#include "game/ui/sandbox/StandaloneTargetPositionMarkerBehaviour.h"

#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"

#include <numbers>

namespace Halberd {

void StandaloneTargetPositionMarkerBehaviour::Describe(TypeBuilder<StandaloneTargetPositionMarkerBehaviour>& type)
{
    type.Field("collider", &Self::_collider).Required();
    type.Field("targetMarker", &Self::_targetMarker).Required();
    type.Field("inc", &Self::inc);
    type.Field("width", &Self::width);
    type.Field("radius", &Self::radius);
    type.Field("color", &Self::color);
}

void StandaloneTargetPositionMarkerBehaviour::OnStart()
{
    _meshFilter = &Owner().RequireComponent<Engine::MeshFilter>();
    _meshCollider = &Owner().RequireComponent<Engine::MeshCollider>();
    // Detached, so that dragging the ring does not carry the marker along.
    _targetMarker->SetParent(nullptr);
    _dragMask = Engine::LayerMask::Named({DRAG_LAYER});
    BuildRing();
}

void StandaloneTargetPositionMarkerBehaviour::BuildRing()
{
    // A mesh that already has vertices is refilled in place; a missing or empty one is replaced.
    if (!_meshFilter->sharedMesh || _meshFilter->sharedMesh->Vertices().empty()) {
        _meshFilter->sharedMesh = New<Engine::Mesh>();
        _meshFilter->sharedMesh->name = MESH_NAME;
    }
    Engine::Mesh& mesh = *_meshFilter->sharedMesh;
    std::vector<Engine::Vertex>& vertices = mesh.EditVertices();
    Engine::Vertex flat;
    flat.normal = Math::UP;
    flat.color = color;
    vertices.assign(2 * static_cast<size_t>(inc), flat);
    for (int i = 0; i < inc; ++i) {
        // Even vertices lie on the outer edge, odd ones on the inner. With inc 32 the step is
        // 11.25 degrees, so pair 8 (vertices 16 and 17) stands at 90 degrees.
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(inc);
        const Vector3 way{std::cos(angle), 0, std::sin(angle)};
        vertices[2 * i].position = way * radius + Vector3(0, RING_HEIGHT, 0);
        vertices[2 * i].uv = {0, 1};
        vertices[2 * i + 1].position = way * (radius - width) + Vector3(0, RING_HEIGHT, 0);
        vertices[2 * i + 1].uv = {0, 0};
    }
    const auto count = static_cast<uint32_t>(vertices.size());
    std::vector<uint32_t>& indices = mesh.EditIndices();
    indices.clear();
    // Two triangles join each pair to the next. With 64 vertices j runs from 0 to 60, which makes
    // 31 segments; the 32nd wraps to pair 0 and is added after the loop.
    for (uint32_t j = 0; j + 2 < count; j += 2) {
        indices.insert(indices.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    }
    // The last pair closes the ring.
    indices.insert(indices.end(), {count - 2, count - 1, 0, count - 1, 1, 0});
    _meshCollider->SetMesh(_meshFilter->sharedMesh);
}

void StandaloneTargetPositionMarkerBehaviour::OnPointerDown(const Engine::PointerEvent& event)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const std::optional<Engine::RaycastHit> hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(event.position), RAY_LENGTH);
    if (hit) {
        // The hit's y is dropped, so the offset carries the ring's own height. An origin at (5, 0,
        // 3) grabbed at (4.5, 0.3, 3.2) gives (0.5, 0, -0.2); a drag to (7, 0, 8) then moves the
        // ring to (7.5, 0, 7.8) instead of snapping its centre to the pointer.
        _offset = Owner().transform.Position() - Vector3(hit->point.x, 0, hit->point.z);
    }
}

void StandaloneTargetPositionMarkerBehaviour::OnDrag(const Engine::PointerEvent& event)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    // The mask keeps colliders on other layers from catching the ray.
    const std::optional<Engine::RaycastHit> hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(event.position), RAY_LENGTH, _dragMask);
    if (hit) {
        Owner().transform.SetPosition(Vector3(hit->point.x, 0, hit->point.z) + _offset);
    }
}

template <class T>
T* StandaloneTargetPositionMarkerBehaviour::FindAround(Engine::SceneObject& object)
{
    if (T* own = object.GetComponent<T>()) {
        return own;
    }
    if (T* child = object.GetComponentInChildren<T>()) {
        return child;
    }
    return object.GetComponentInParent<T>();
}

template <class T>
void StandaloneTargetPositionMarkerBehaviour::AddEntry(std::vector<ZoneEntry<T>>& entries, Engine::Collider& collider)
{
    // A controller with two colliders in the ring gets two entries, so it stays listed until both
    // are gone.
    if (T* controller = FindAround<T>(collider.Owner())) {
        entries.push_back({&collider, controller});
    }
}

template <class T>
void StandaloneTargetPositionMarkerBehaviour::RemoveEntry(std::vector<ZoneEntry<T>>& entries,
                                                          Engine::Collider& collider)
{
    const auto found =
        std::ranges::find_if(entries, [&](const ZoneEntry<T>& entry) { return entry.collider == &collider; });
    if (found != entries.end()) {
        entries.erase(found);
    }
}

void StandaloneTargetPositionMarkerBehaviour::OnTriggerEnter(Engine::Collider& other)
{
    AddEntry(_agentControllersInZone, other);
    AddEntry(_smartObjectControllersInZone, other);
}

void StandaloneTargetPositionMarkerBehaviour::OnTriggerExit(Engine::Collider& other)
{
    RemoveEntry(_agentControllersInZone, other);
    RemoveEntry(_smartObjectControllersInZone, other);
}

template <class T>
T* StandaloneTargetPositionMarkerBehaviour::NextInZone(std::vector<ZoneEntry<T>>& entries, int& index)
{
    // A destroyed collider never reports that it left, as the soldier's own colliders do when the sandbox swaps them
    // for its box: its entry goes with it.
    std::erase_if(entries, [](const ZoneEntry<T>& entry) { return !entry.collider || !entry.controller; });
    // With two entries, successive calls return the first, the second, null with the marker
    // hidden, then the first again. The test is >= because entries can go between calls and leave
    // index past the end.
    if (index >= std::ssize(entries)) {
        index = 0;
        MoveTargetMarker(nullptr);
        return nullptr;
    }
    T& entry = *entries[index].controller;
    ++index;
    MoveTargetMarker(&entry.Owner());
    return &entry;
}

Quillon::Agent* StandaloneTargetPositionMarkerBehaviour::GetNextAgent()
{
    StandaloneSoldierAgentCreationController* soldier = NextInZone(_agentControllersInZone, _agentIndex);
    return soldier ? soldier->agent() : nullptr;
}

Quillon::SmartObject* StandaloneTargetPositionMarkerBehaviour::GetNextSmartObject()
{
    Quillon::SmartObjectController* controller = NextInZone(_smartObjectControllersInZone, _smartObjectIndex);
    return controller ? controller->smartObject.Get() : nullptr;
}

void StandaloneTargetPositionMarkerBehaviour::MoveTargetMarker(Engine::SceneObject* target)
{
    _targetMarker->SetActive(target != nullptr);
    _targetMarker->SetParent(target, Engine::Keep::LOCAL_PLACE);
    // Set again after each change of parent, so the marker sits just above the origin of its new
    // parent.
    _targetMarker->transform.SetLocalPosition({0, 0.1f, 0});
    _targetMarker->transform.SetLocalScale(Math::ONE);
}

} // namespace Halberd
