/*
 * Decides whether a soldier may be moved by force at this moment, only by reading its modules. The
 * answer is yes when every test passes, and a missing agent or module counts as a no, so callers
 * may ask about a null or half-built soldier.
 */
#include "game/battle/services/soldiers/SoldierAgentExtension.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/stats/StatusKind.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd::SoldierAgentExtension {

namespace {

bool CarriesAHoldingTag(const Quillon::ArchetypeModule& archetype)
{
    using enum StatusKind;
    // Some tags are fixed names and others are the names of StatusKind values, so renaming one of
    // those enumerators also changes the tag looked for here.
    const std::string tags[] = {TagHelper::FORCED_MOVE,      TagHelper::TUTORIAL_ROOT,    std::string(EnumName(ROOT)),
                                std::string(EnumName(FEAR)), std::string(EnumName(STUN)), TagHelper::REVIVE,
                                TagHelper::SELF_REVIVE};
    return archetype.HasTag(tags);
}

bool IsCastingActiveAbility(const AbilityModule& abilities)
{
    // Either of two signs is enough to count as casting: the state of the active ability, or the
    // mode of the ability that is running.
    if (!AbilityHelper::Not(abilities.GetAbilityState(AbilityMode::ACTIVE), AbilityHelper::BLOCKED_FORCED_MOVE)) {
        return true;
    }
    const AbilityConfig* running = abilities.GetRunningAbilityConfig();
    // A running ability of another mode does not hold the soldier back, and neither does having
    // none running.
    return running && running->mode == AbilityMode::ACTIVE;
}

} // namespace

bool CanBeForceMove(const SoldierAgent* soldier)
{
    if (!soldier || !soldier->quilAgent) {
        return false;
    }
    const auto health = soldier->GetModule<HealthModule>();
    const auto abilities = soldier->GetModule<AbilityModule>();
    const auto archetype = soldier->GetModule<Quillon::ArchetypeModule>();
    const auto animation = soldier->GetModule<SoldierAnimationModule>();
    // The modules are dereferenced below without another test, so each one used there has to be
    // checked here.
    if (!health || !health->IsAlive() || !abilities || !archetype || !animation) {
        return false;
    }
    return !IsCastingActiveAbility(*abilities) && !CarriesAHoldingTag(*archetype) &&
           animation->animatorIsInStoppedState();
}

} // namespace Halberd::SoldierAgentExtension
