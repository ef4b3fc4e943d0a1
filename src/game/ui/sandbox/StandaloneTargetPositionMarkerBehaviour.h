#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/ui/events/PointerHandlers.h"

#include <vector>

namespace Engine {
class MeshCollider;
class MeshFilter;
} // namespace Engine

namespace Quillon {
class Agent;
class SmartObject;
class SmartObjectController;
} // namespace Quillon

namespace Halberd {

class StandaloneSoldierAgentCreationController;

/// The ring that the sandbox drags over the ground: new soldiers appear in it, and the soldiers and smart objects that
/// stand inside it are the ones that the set-target button steps through, with a second marker on the one picked.
class StandaloneTargetPositionMarkerBehaviour final : public Component,
                                                      public Engine::PressHandler,
                                                      public Engine::DragHandler,
                                                      public Engine::TriggerHandler
{
    DECLARE_TYPE(StandaloneTargetPositionMarkerBehaviour, Component);

public:
    static constexpr char MESH_NAME[] = "GeneratedSandboxSelector";
    static constexpr char DRAG_LAYER[] = "SandboxGround";

    /// How far a pointer ray reaches, in metres.
    static constexpr float RAY_LENGTH = 100;

    /// The ring stands this far above the ground, in metres.
    static constexpr float RING_HEIGHT = 0.3f;

    static void Describe(TypeBuilder<StandaloneTargetPositionMarkerBehaviour>& type);

    Engine::SphereCollider& markerCollider() const { return *_collider; }
    Engine::SceneObject& targetMarker() const { return *_targetMarker; }

    /// The agent of the next soldier in the ring, with the target marker on it; none once each has been given, and
    /// then the first again.
    Quillon::Agent* GetNextAgent();
    Quillon::SmartObject* GetNextSmartObject();

    /// On the object, or hidden for none.
    void MoveTargetMarker(Engine::SceneObject* target);

    /// Fills the mesh filter's mesh with the ring: 2 * inc vertices, 6 * inc indices.
    void BuildRing();

    // Segments of the ring, and its width and outer radius in metres.
    int inc = 32;
    float width = 0.5f;
    float radius = 1;
    Color color = Color::WHITE;

private:
    void OnStart() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    /// Deepest first: the object, its children, its parents.
    template <class T>
    static T* FindAround(Engine::SceneObject& object);

    /// One per collider that entered the zone and has not left it.
    template <class T>
    struct ZoneEntry
    {
        Handle<Engine::Collider> collider;
        Handle<T> controller;
    };

    /// Cycles through `entries` from `index`; the entry's object gets the target marker.
    template <class T>
    T* NextInZone(std::vector<ZoneEntry<T>>& entries, int& index);

    template <class T>
    static void AddEntry(std::vector<ZoneEntry<T>>& entries, Engine::Collider& collider);
    template <class T>
    static void RemoveEntry(std::vector<ZoneEntry<T>>& entries, Engine::Collider& collider);

    Handle<Engine::SphereCollider> _collider;
    Handle<Engine::SceneObject> _targetMarker;
    Vector3 _offset;
    int _agentIndex = 0;
    int _smartObjectIndex = 0;
    std::vector<ZoneEntry<StandaloneSoldierAgentCreationController>> _agentControllersInZone;
    std::vector<ZoneEntry<Quillon::SmartObjectController>> _smartObjectControllersInZone;
    Handle<Engine::MeshFilter> _meshFilter;
    Handle<Engine::MeshCollider> _meshCollider;
    Engine::LayerMask _dragMask;
};

} // namespace Halberd
