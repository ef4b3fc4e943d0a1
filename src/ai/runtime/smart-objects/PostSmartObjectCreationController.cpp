/*
 * Runs a one-time setup step on a smart object as soon as it exists. OnStart calls the step at
 * once if the controller has already made the object, and otherwise waits for its signal. Both
 * ways pass through PostInitializationWrap.
 */
#include "ai/runtime/smart-objects/PostSmartObjectCreationController.h"

#include "ai/runtime/smart-objects/SmartObjectController.h"

namespace Quillon {

void PostSmartObjectCreationController::Describe(TypeBuilder<PostSmartObjectCreationController>& type)
{
    type.Field("destroyAfterInitialization", &PostSmartObjectCreationController::destroyAfterInitialization);
}

void PostSmartObjectCreationController::OnStart()
{
    _controller = GetComponent<SmartObjectController>();
    if (!_controller) {
        Terminate();
    } else if (const Ref<SmartObject> smartObject = _controller->smartObject) {
        PostInitializationWrap(*smartObject);
    } else {
        _controller->smartObjectCreated.Bind({this, &PostSmartObjectCreationController::PostInitializationWrap});
    }
}

void PostSmartObjectCreationController::OnUpdate()
{
    if (const Ref<SmartObject> smartObject = _controller ? _controller->smartObject : nullptr) {
        UpdateSmartObject(*smartObject);
    }
}

void PostSmartObjectCreationController::PostInitializationWrap(SmartObject& smartObject)
{
    // Unbinding first keeps the step from running again if the controller raises the signal once
    // more. After a direct call from OnStart there is no binding to remove.
    _controller->smartObjectCreated.Unbind({this, &PostSmartObjectCreationController::PostInitializationWrap});
    PostInitialization(smartObject);
    Terminate();
}

void PostSmartObjectCreationController::Terminate()
{
    // Without the flag the component lives on, and OnUpdate keeps serving the object.
    if (destroyAfterInitialization) {
        Destroy();
    }
}

} // namespace Quillon
