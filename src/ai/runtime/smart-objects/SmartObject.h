#pragma once

#include "ai/foundation/blackboard/DataContainer.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/AbstractSmartObjectComponent.h"

namespace Quillon {

/// A place or a thing that agents find near them and use, such as a cover, a grid point or a weapon.
class SmartObject final : public Object
{
public:
    const uint32_t id;
    const std::string name;

    /// The name by which agents group the objects that they look for.
    const std::string layer;
    const float radius;

    /// Sensors find the object at its position plus this.
    const Vector3 offset;
    const Ref<DataContainer> data = New<DataContainer>();

    /// What shows the object in the scene, if anything.
    Handle<SceneObject> actor;
    Handle<Environment> environment;

    /// The key under which the world knows the object.
    std::string tag;

    /// A static object is never carried by its user.
    bool isStatic = false;

    Signal<Agent&, SmartObject&> activated;
    Signal<Agent&, SmartObject&> deactivated;
    Signal<SmartObject&, AbstractSmartObjectComponent&> componentAdded;

    SmartObject(std::string objectName, std::string layerName, float objectRadius, SceneObject* sceneObject,
                Vector3 sensorOffset = {}, std::string objectTag = {});

    Vector3 Position() const { return _position; }

    /// Does nothing outside a world.
    void SetPosition(Vector3 position, Quaternion rotation);

    /// Starts a use. A component that waits for one of the agent's modules is activated when that arrives.
    void Activate(Agent& agent, bool anchored);
    void Deactivate(Agent& agent);
    bool IsAnchored(const Agent& agent) const { return _agentIdToAnchored.GetOr(agent.id, false); }
    int NumAgentsUsing() const { return _agentIdToAnchored.Size(); }

    /// A user that has left the world is an empty entry.
    AgentList AgentsUsing() const;

    /// Does nothing when the object has a T already.
    template <class T>
    void AddComponent(const Ref<T>& component)
    {
        if (!HasComponent<T>()) {
            _components.push_back(component);
            componentAdded.Execute(*this, *component);
        }
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        for (const Ref<AbstractSmartObjectComponent>& component : _components) {
            if (T* match = Cast<T>(component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    bool HasComponent() const
    {
        return GetComponent<T>() != nullptr;
    }

    std::string ToString() const;

    /// Drops all listeners.
    void Reset();
    void Dispose();

private:
    struct Wait
    {
        const AbstractSmartObjectComponent* component;
        AgentId agentId;

        bool operator==(const Wait&) const = default;
    };

    void InitializedHandler(AbstractSmartObjectComponent& component, Agent& agent);

    Vector3 _position;
    std::vector<Ref<AbstractSmartObjectComponent>> _components;
    std::vector<Wait> _waits;
    AgentTable<bool> _agentIdToAnchored;
};

} // namespace Quillon
