/*
 * Picks a scenario at random, or takes the one asked for, and casts each of its roles with a
 * random candidate. The candidates' objects are expected among the owner's children, since only
 * those are switched off before a new cast appears.
 */
#include "game/presentation/scene-helpers/AnimationScenarioPlayer.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/types/Type.h"

namespace Halberd {

void AnimationScenarioComponent::Describe(TypeBuilder<AnimationScenarioComponent>& type)
{
    type.Field("possibleProtagonists", &AnimationScenarioComponent::possibleProtagonists);
    type.Field("controller", &AnimationScenarioComponent::controller);
}

void AnimationScenario::Describe(TypeBuilder<AnimationScenario>& type)
{
    type.Field("scenarioName", &AnimationScenario::scenarioName);
    type.Field("scenarioComponents", &AnimationScenario::scenarioComponents);
}

void AnimationScenarioPlayer::Describe(TypeBuilder<AnimationScenarioPlayer>& type)
{
    type.Field("scenarios", &Self::_scenarios);
}

void AnimationScenarioPlayer::PlayRandomScenario()
{
    PlayScenario(Global<Random>().Range(0, Count(_scenarios)));
}

void AnimationScenarioPlayer::PlayScenario(int scenarioIndex)
{
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        Owner().Child(index).SetActive(false);
    }
    // Roles are cast independently. If two of them draw the same Animator, the controller of the
    // later role replaces the earlier one.
    for (const AnimationScenarioComponent& role : At(_scenarios, scenarioIndex).scenarioComponents) {
        const int pick = Global<Random>().Range(0, Count(role.possibleProtagonists));
        Animator& protagonist = *At(role.possibleProtagonists, pick);
        // Set before the object is activated, so that it appears with its role's controller
        // already in place.
        protagonist.SetController(role.controller);
        protagonist.Owner().SetActive(true);
    }
}

} // namespace Halberd
