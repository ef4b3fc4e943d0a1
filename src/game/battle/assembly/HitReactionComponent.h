#pragma once

#include "engine/animation/AnimationName.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Quillon {
class Agent;
}

namespace Halberd {

class HealthModule;

/// Makes a soldier's body flinch when a hit takes its health: the animator beside it gets "Hit" each time, and its
/// graph plays the flinch over whatever the soldier is doing. Only the look changes; a dying soldier falls instead.
class HitReactionComponent final : public Component
{
    DECLARE_TYPE(HitReactionComponent, Component);

public:
    static constexpr Engine::AnimationName HIT{"Hit"};

    static void Describe(TypeBuilder<HitReactionComponent>& type) {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnSoldierReady(Quillon::Agent& agent);
    void OnHealthChanged(HealthModule& health);

    Handle<HealthModule> _health;
};

} // namespace Halberd
