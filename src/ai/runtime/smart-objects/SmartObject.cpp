/*
 * Keeps the state of one usable object: where it is, who uses it and which components act on those
 * users. Activate starts each component that is ready for the agent and notes a wait for each that
 * is not; InitializedHandler settles the wait later, unless Deactivate has cancelled it.
 */
#include "ai/runtime/smart-objects/SmartObject.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

SmartObject::SmartObject(std::string objectName, std::string layerName, float objectRadius, SceneObject* sceneObject,
                         Vector3 sensorOffset, std::string objectTag)
    : id(IdCounter<SmartObject>::Next()),
      name(std::move(objectName)),
      layer(std::move(layerName)),
      radius(objectRadius),
      offset(sensorOffset),
      actor(sceneObject),
      tag(std::move(objectTag)),
      _position(sceneObject ? sceneObject->transform.Position() : Math::ZERO)
{
}

void SmartObject::SetPosition(Vector3 position, Quaternion rotation)
{
    if (!environment) {
        return;
    }
    if (actor) {
        actor->transform.SetPosition(position + offset);
        actor->transform.SetRotation(rotation);
    }
    // The proxy is handed the object itself, so the new position has to be stored before the call.
    _position = position;
    environment->proxy->RegisterSmartObject(*this);
}

void SmartObject::Activate(Agent& agent, bool anchored)
{
    // Components and listeners may drop the last outside reference to this object. The local one
    // keeps it alive until the method ends, and the loop runs over a copy so that they may also
    // change the component list.
    const Ref<SmartObject> keep = this;
    for (const Ref<AbstractSmartObjectComponent>& component : std::vector(_components)) {
        if (component->Initialize(agent)) {
            component->Activate(agent);
        } else {
            AddUnique(_waits, Wait{component.Get(), agent.id});
            component->initialized.Bind({this, &SmartObject::InitializedHandler});
        }
    }
    // The agent counts as a user only from here, so listeners to the signal already find it among
    // the users.
    _agentIdToAnchored.Set(agent.id, anchored);
    activated.Execute(agent, *this);
}

void SmartObject::Deactivate(Agent& agent)
{
    const Ref<SmartObject> keep = this;
    // Cancels the waits first, so a component that becomes ready later is not activated for an
    // agent that has left.
    std::erase_if(_waits, [&agent](const Wait& wait) { return wait.agentId == agent.id; });
    for (const Ref<AbstractSmartObjectComponent>& component : std::vector(_components)) {
        component->Deactivate(agent);
    }
    _agentIdToAnchored.Remove(agent.id);
    deactivated.Execute(agent, *this);
}

AgentList SmartObject::AgentsUsing() const
{
    AgentList users;
    for (const auto& [agentId, isAnchored] : _agentIdToAnchored) {
        // Without an environment each user becomes a null entry, so the list is still as long as
        // NumAgentsUsing says.
        users.push_back(environment ? environment->GetAgentById(agentId) : nullptr);
    }
    return users;
}

std::string SmartObject::ToString() const
{
    return "SmartObject (" + (actor ? actor->Name() : "null") + ")";
}

void SmartObject::Reset()
{
    deactivated.Dispose();
    activated.Dispose();
    componentAdded.Dispose();
}

void SmartObject::Dispose()
{
    // With the environment handle cleared, a SetPosition call made while the components are
    // disposed of does nothing.
    actor.Reset();
    environment.Reset();
    for (const Ref<AbstractSmartObjectComponent>& component : std::vector(_components)) {
        component->Dispose();
    }
    _components.clear();
    _waits.clear();
    _agentIdToAnchored.Clear();
    Reset();
}

void SmartObject::InitializedHandler(AbstractSmartObjectComponent& component, Agent& agent)
{
    // The signal reaches this handler for whichever agent the component is ready for. Only a
    // recorded wait leads to activation, and removing it makes that happen once.
    if (RemoveFirst(_waits, Wait{&component, agent.id})) {
        component.Activate(agent);
    }
}

} // namespace Quillon
