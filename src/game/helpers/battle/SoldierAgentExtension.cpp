/*
 * Answers whether a soldier can take a move order by running through a series of refusals, each of
 * which ends the check. A module that the soldier lacks refuses nothing.
 */
#include "game/helpers/battle/SoldierAgentExtension.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd::SoldierAgentExtension {

namespace {

// FORCED_MOVE is among them, so a soldier that carries it from one forced move cannot be given
// another.
constexpr const char* HOLDING_TAGS[] = {TagHelper::FORCED_MOVE, TagHelper::TUTORIAL_ROOT, "ROOT", "FEAR", "STUN",
                                        TagHelper::REVIVE,      TagHelper::SELF_REVIVE};

} // namespace

bool CanBeForceMove(const SoldierAgent* soldier)
{
    // The pointer is tested first, so null gives false.
    if (!soldier || !soldier->quilAgent || !soldier->IsAlive()) {
        return false;
    }
    const Ref<AbilityModule> abilities = soldier->GetModule<AbilityModule>();
    if (abilities && abilities->ActiveRunning()) {
        return false;
    }
    const Ref<Quillon::ArchetypeModule> archetype = soldier->GetModule<Quillon::ArchetypeModule>();
    for (const char* tag : HOLDING_TAGS) {
        if (archetype && archetype->HasTag(tag)) {
            return false;
        }
    }
    const Ref<SoldierAnimationModule> animation = soldier->GetModule<SoldierAnimationModule>();
    // Without an animation module the soldier counts as standing still.
    return !animation || animation->animatorIsInStoppedState();
}

} // namespace Halberd::SoldierAgentExtension
