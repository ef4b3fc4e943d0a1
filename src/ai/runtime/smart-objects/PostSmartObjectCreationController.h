#pragma once

#include "engine/scene/Component.h"

namespace Quillon {

class SmartObject;
class SmartObjectController;

/// The base of the components that finish setting up the smart object of the SmartObjectController beside them,
/// whichever of the two starts first.
class PostSmartObjectCreationController : public Component
{
    DECLARE_TYPE(PostSmartObjectCreationController, Component);

public:
    bool destroyAfterInitialization = true;

    static void Describe(TypeBuilder<PostSmartObjectCreationController>& type);

protected:
    virtual void PostInitialization(SmartObject& smartObject) {}

    /// On every frame on which both this component and the object exist.
    virtual void UpdateSmartObject(SmartObject& smartObject) {}

    void OnStart() override;
    void OnUpdate() override;

private:
    void PostInitializationWrap(SmartObject& smartObject);
    void Terminate();

    Handle<SmartObjectController> _controller;
};

} // namespace Quillon
