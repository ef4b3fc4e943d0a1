/*
 * Builds a smart object from the settings on a scene component and ties it to that component's
 * lifetime. OnStart creates the object, enters it in the environment of the chosen layer if
 * wanted, and then announces it. OnDestroy takes it out again and lets go of it.
 */
#include "ai/runtime/smart-objects/SmartObjectController.h"

#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/smart-objects/BrainComponents.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/types/MathCodecs.h"

namespace Quillon {

void SmartObjectController::Describe(TypeBuilder<SmartObjectController>& type)
{
    type.Field("layer", &SmartObjectController::layer);
    type.Field("radius", &SmartObjectController::radius);
    type.Field("key", &SmartObjectController::key);
    type.Field("includeInEnvironment", &SmartObjectController::includeInEnvironment);
    type.Field("staticInEnvironment", &SmartObjectController::staticInEnvironment);
    type.Field("blackboardData", &SmartObjectController::blackboardData);
    type.Field("offset", &SmartObjectController::offset);
    type.Field("environmentLayerId", &SmartObjectController::environmentLayerId);
    type.Field("components", &SmartObjectController::components);
    type.Field("animationOverwritter", &SmartObjectController::animationOverwritter);
    type.Field("fsmOverwritter", &SmartObjectController::fsmOverwritter);
    type.Field("behaviourOverwritter", &SmartObjectController::behaviourOverwritter);
    type.Field("archetypeProxy", &SmartObjectController::archetypeProxy);
    type.Field("soundOverwritter", &SmartObjectController::soundOverwritter);
}

Ref<SmartObject> SmartObjectController::CreateSmartObject() const
{
    // The key becomes the object's tag here, but the environment learns of it only in
    // CreateAndRegister.
    auto created = New<SmartObject>(Owner().Name(), layer, radius, &Owner(), offset, key);
    blackboardData.WriteTo(*created->data);
    // Components go in before the object is handed out, so no listener hears componentAdded for
    // them.
    AddComponents(*created);
    created->isStatic = staticInEnvironment;
    return created;
}

void SmartObjectController::AddComponents(SmartObject& created) const
{
    if (Contains(components, ComponentsEnum::Animation)) {
        created.AddComponent(New<AnimationSmartObjectComponent>(animationOverwritter));
    }
    if (Contains(components, ComponentsEnum::Archetype)) {
        const Ref<Archetype> archetype = BrainFiles::LoadArchetype(archetypeProxy.archetype);
        // Components are activated in the order in which they are added. When all are ready, the
        // trees and state machines of the archetype are thus in place before its rules are
        // evaluated.
        created.AddComponent(New<BehaviourSmartObjectComponent>(archetype->brain));
        created.AddComponent(New<FsmSmartObjectComponent>(archetype->brain));
        created.AddComponent(New<ArchetypeSmartObjectComponent>(archetype));
        // The archetype's brain already fills both roles, and an object takes one component of
        // each type. The separate Fsm and Behaviour settings are therefore ignored when Archetype
        // is chosen.
        return;
    }
    if (Contains(components, ComponentsEnum::Fsm)) {
        created.AddComponent(New<FsmSmartObjectComponent>(fsmOverwritter.CreateBrain()));
    }
    if (Contains(components, ComponentsEnum::Behaviour)) {
        created.AddComponent(New<BehaviourSmartObjectComponent>(behaviourOverwritter.CreateBrain()));
    }
}

void SmartObjectController::OnStart()
{
    CreateAndRegister();
}

void SmartObjectController::CreateAndRegister()
{
    const Ref<SmartObject> created = CreateSmartObject();
    smartObject = created;
    const Ref<Environment> environment = EnvironmentManager::Instance().GetEnvironment(environmentLayerId);
    // An object left out of the environment, or whose layer has none, is still created and
    // announced.
    if (includeInEnvironment && environment) {
        environment->AddSmartObject(created);
        // An empty key means no tag, so unnamed objects do not compete for the same one.
        if (!key.empty()) {
            environment->SetTag(key, *created);
        }
    }
    // Raised last, so that listeners find smartObject set and any registration done.
    smartObjectCreated.Execute(*created);
}

void SmartObjectController::OnDestroy()
{
    // A scene that unloads while its world lives on, as the sandbox swaps its templates, takes its objects along.
    if (smartObject && smartObject->environment && includeInEnvironment) {
        smartObject->environment->RemoveSmartObject(*smartObject);
    }
    smartObject.Reset();
    smartObjectCreated.Dispose();
}

} // namespace Quillon
