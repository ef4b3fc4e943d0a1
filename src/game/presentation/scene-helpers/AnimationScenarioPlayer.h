#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"

namespace Halberd {

/// One role of a scenario, and those who can play it.
struct AnimationScenarioComponent
{
    static void Describe(TypeBuilder<AnimationScenarioComponent>& type);

    std::vector<Handle<Animator>> possibleProtagonists;
    Ref<AnimatorController> controller;
};

struct AnimationScenario
{
    static void Describe(TypeBuilder<AnimationScenario>& type);

    std::string scenarioName;
    std::vector<AnimationScenarioComponent> scenarioComponents;
};

/// Stages one of its scenarios, with a cast drawn from its children, each time that it is enabled.
class AnimationScenarioPlayer final : public Component
{
    DECLARE_TYPE(AnimationScenarioPlayer, Component);

public:
    static void Describe(TypeBuilder<AnimationScenarioPlayer>& type);

    void PlayRandomScenario();
    void PlayScenario(int scenarioIndex);

private:
    void OnEnable() override { PlayRandomScenario(); }

    std::vector<AnimationScenario> _scenarios;
};

} // namespace Halberd
