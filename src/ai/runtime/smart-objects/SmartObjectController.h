#pragma once

#include "ai/foundation/blackboard/BlackboardRawData.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/scene/Component.h"

namespace Quillon {

/// Makes its scene object a smart object when it starts. The object stays in its world after this is destroyed.
class SmartObjectController final : public Component
{
    DECLARE_TYPE(SmartObjectController, Component);

public:
    std::string layer;
    float radius = 0.5f;

    /// The object's tag in its world, or empty.
    std::string key;
    bool includeInEnvironment = false;
    bool staticInEnvironment = false;
    BlackboardRawDataCollection blackboardData;
    Vector3 offset;
    int environmentLayerId = 0;

    /// Empty until the component has started.
    Ref<SmartObject> smartObject;

    /// Raised even when there is no world to add the object to.
    Signal<SmartObject&> smartObjectCreated;

    static void Describe(TypeBuilder<SmartObjectController>& type);

    Ref<SmartObject> CreateSmartObject() const;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Quillon
