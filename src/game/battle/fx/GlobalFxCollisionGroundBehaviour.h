#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// Marks the battle scene's ground, on which the particles of shots bounce. The first one started counts; any later one
/// removes its own object.
class GlobalFxCollisionGroundBehaviour final : public Component
{
    DECLARE_TYPE(GlobalFxCollisionGroundBehaviour, Component);

public:
    static void Describe(TypeBuilder<GlobalFxCollisionGroundBehaviour>& type) {}

    /// The ground's object, or null while there is none.
    static SceneObject* Instance();

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Halberd
