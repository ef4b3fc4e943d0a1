#pragma once

#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Component.h"

namespace Halberd {

/// The marker that the sandbox lays on a cover of its template: a click on its collider sends the selected soldier into
/// that cover.
class StandaloneCoverMakerBehaviour final : public Component
{
    DECLARE_TYPE(StandaloneCoverMakerBehaviour, Component);

public:
    Handle<Engine::Collider> markerCollider;
    Handle<Quillon::SmartObjectController> smartObjectController;
};

} // namespace Halberd
