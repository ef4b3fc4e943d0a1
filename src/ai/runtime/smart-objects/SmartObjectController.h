#pragma once

#include "ai/foundation/blackboard/BlackboardRawData.h"
#include "ai/runtime/controllers/BrainProxies.h"
#include "ai/runtime/smart-objects/OverrideComponents.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/scene/Component.h"

namespace Quillon {

/// Makes its scene object a smart object when it starts. The object stays in its world after this is destroyed.
class SmartObjectController final : public Component
{
    DECLARE_TYPE(SmartObjectController, Component);

public:
    enum class ComponentsEnum
    {
        Animation = 1,
        /// Adds nothing.
        Audition = 2,
        Fsm = 4,
        Behaviour = 8,
        /// Brings the archetype's own trees and state machines, and so overrules Fsm and Behaviour.
        Archetype = 16
    };

    std::string layer;
    float radius = 0.5f;

    /// The object's tag in its world, or empty.
    std::string key;
    bool includeInEnvironment = false;
    bool staticInEnvironment = false;
    BlackboardRawDataCollection blackboardData;
    Vector3 offset;
    int environmentLayerId = 0;

    /// What the object changes in its users, and the settings of each.
    std::vector<ComponentsEnum> components;
    AnimationOverwritter animationOverwritter;
    FSMProxy fsmOverwritter;
    BehaviourTreeProxy behaviourOverwritter;
    ArchetypeProxy archetypeProxy;
    SoundOverwritter soundOverwritter;

    /// Empty until the component has started.
    Ref<SmartObject> smartObject;

    /// Raised even when there is no world to add the object to.
    Signal<SmartObject&> smartObjectCreated;

    static void Describe(TypeBuilder<SmartObjectController>& type);

    Ref<SmartObject> CreateSmartObject() const;

    /// Makes the smart object anew and registers it, as the start does.
    void CreateAndRegister();

private:
    void OnStart() override;
    void OnDestroy() override;
    void AddComponents(SmartObject& created) const;
};
ENUM_NAMES(SmartObjectController::ComponentsEnum, Animation, Audition, Fsm, Behaviour, Archetype)

} // namespace Quillon
