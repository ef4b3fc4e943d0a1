/*
 * Turns one ability signal into a tag on the agents that watch the soldier it came from. SetParams
 * chooses the ability types and the optional enabling tag, and OnAbilitySignalTriggered applies
 * both to the watching agents that the base class has recorded.
 */
#include "game/battle/watchers/AbstractAbilitySignalWacher.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"

namespace Halberd {
namespace {

constexpr AbilityType SUPPORT_ABILITIES =
    static_cast<AbilityType>(static_cast<int>(AbilityType::DEFENSIVE) | static_cast<int>(AbilityType::HEAL));

} // namespace

void AbstractAbilitySignalWacher::SetParams()
{
    AbstractAllSoldierWatcher::SetParams();
    _abilityWatched = AbilityType::ALL;
    if (HasData<bool>(_watchOfferensiveAbilitySymbol)) {
        _abilityWatched = AccessData<bool>(_watchOfferensiveAbilitySymbol) ? AbilityType::OFFENSIVE : SUPPORT_ABILITIES;
    }
    if (HasData<std::string>(_enablingTagNameSymbol)) {
        _enablingTagName = AccessData<std::string>(_enablingTagNameSymbol);
    }
}

void AbstractAbilitySignalWacher::OnAbilitySignalTriggered(AbilityModule& abilityModule, const AbilityConfig& config)
{
    // The types are bit flags, so one shared bit is enough: a HEAL ability matches
    // SUPPORT_ABILITIES, which joins DEFENSIVE and HEAL.
    const bool isWatchedType = (static_cast<int>(config.type) & static_cast<int>(_abilityWatched)) != 0;
    const Ref<Quillon::Agent> soldier = abilityModule.owner.Lock();
    if (!isWatchedType || config.mode != AbilityMode::ACTIVE || !soldier) {
        return;
    }
    for (const Quillon::AgentId watchingId : WatchingAgentsOf(soldier->id)) {
        const Ref<Quillon::Agent> watchingAgent = GetAgentById(watchingId);
        // An id can outlast its agent's place among the watching agents, for instance after that
        // agent's death.
        if (!watchingAgent) {
            continue;
        }
        const Ref<Quillon::ArchetypeModule> archetype = watchingAgent->GetModule<Quillon::ArchetypeModule>();
        if (_enablingTagName.empty() || (archetype && archetype->HasTag(_enablingTagName))) {
            AddTag(*watchingAgent, _tagName);
        }
    }
}

} // namespace Halberd
