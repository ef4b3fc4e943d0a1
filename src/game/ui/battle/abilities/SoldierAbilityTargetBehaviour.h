#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Halberd {

class AbilityConfig;
class MotionGroup;

/// The marker over a soldier that another soldier's active ability has picked: it takes the ability's type colour and
/// plays that type's motion.
class SoldierAbilityTargetBehaviour final : public Component
{
    DECLARE_TYPE(SoldierAbilityTargetBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierAbilityTargetBehaviour>& type);

    void Activate(const AbilityConfig& config);

private:
    void OnCreate() override;

    Handle<MotionGroup> _offensiveGroup;
    Handle<MotionGroup> _defensiveGroup;
    Handle<MotionGroup> _healingGroup;
    std::vector<Handle<Engine::Image>> _elements;
};

} // namespace Halberd
