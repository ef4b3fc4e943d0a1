#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// Marks the battle scene's ground, on which the particles of shots bounce. One is enough; the last one enabled counts.
class GlobalFxCollisionGroundBehaviour final : public Component
{
    DECLARE_TYPE(GlobalFxCollisionGroundBehaviour, Component);

public:
    static void Describe(TypeBuilder<GlobalFxCollisionGroundBehaviour>& type) {}

    /// Null while the scene has none.
    static GlobalFxCollisionGroundBehaviour* Instance();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Halberd
