/*
 * Tints a set of images with an ability's colour and starts one of three motion groups, chosen by
 * the ability's type. OnCreate prepares the clips of the groups that are set, and Activate then
 * does the tinting and the playing for the config it is given.
 */
#include "game/ui/battle/abilities/SoldierAbilityTargetBehaviour.h"

#include "engine/ui/graphics/Image.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/kit/motion/MotionGroup.h"

namespace Halberd {

void SoldierAbilityTargetBehaviour::Describe(TypeBuilder<SoldierAbilityTargetBehaviour>& type)
{
    type.Field("offensiveGroup", &Self::_offensiveGroup);
    type.Field("defensiveGroup", &Self::_defensiveGroup);
    type.Field("healingGroup", &Self::_healingGroup);
    type.Field("elements", &Self::_elements);
}

void SoldierAbilityTargetBehaviour::OnCreate()
{
    for (const Handle<MotionGroup>& group : {_offensiveGroup, _defensiveGroup, _healingGroup}) {
        if (group) {
            group->InitClipCollection();
        }
    }
}

void SoldierAbilityTargetBehaviour::Activate(const AbilityConfig& config)
{
    // Black for a type without a colour of its own, such as one that concerns everybody.
    const Color tint = config.GetColor();
    for (const Handle<Engine::Image>& element : _elements) {
        if (element) {
            element->SetColor(tint);
        }
    }
    // Healing is the fallback: a type that is neither DEFENSIVE nor OFFENSIVE plays this group. If
    // the chosen group is unset, the images are still tinted but nothing moves.
    Handle<MotionGroup> group = _healingGroup;
    if (config.type == AbilityType::DEFENSIVE) {
        group = _defensiveGroup;
    } else if (config.type == AbilityType::OFFENSIVE) {
        group = _offensiveGroup;
    }
    if (group) {
        group->PlayForward();
    }
}

} // namespace Halberd
