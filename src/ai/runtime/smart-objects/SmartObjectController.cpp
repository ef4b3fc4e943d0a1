#include "ai/runtime/smart-objects/SmartObjectController.h"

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
}

Ref<SmartObject> SmartObjectController::CreateSmartObject() const
{
    auto created = New<SmartObject>(Owner().name, layer, radius, &Owner(), offset, key);
    blackboardData.WriteTo(*created->data);
    created->isStatic = staticInEnvironment;
    return created;
}

void SmartObjectController::OnStart()
{
    const Ref<SmartObject> created = CreateSmartObject();
    smartObject = created;
    const Ref<Environment> environment = EnvironmentManager::Instance().GetEnvironment(environmentLayerId);
    if (includeInEnvironment && environment) {
        environment->AddSmartObject(created);
        if (!key.empty()) {
            environment->SetTag(key, *created);
        }
    }
    smartObjectCreated.Execute(*created);
}

void SmartObjectController::OnDestroy()
{
    smartObject.Reset();
    smartObjectCreated.Dispose();
}

} // namespace Quillon
