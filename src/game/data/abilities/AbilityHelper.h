#pragma once

#include "game/data/abilities/AbilityState.h"

/// The groups of ability states, and the names by which archetypes know abilities.
namespace Halberd::AbilityHelper {

inline constexpr AbilityState CHANNELING_STATES = AbilityState::WAITING_FOR_CHANNEL | AbilityState::CHANNELING;
inline constexpr AbilityState RUNNING_STATES = AbilityState::WAITING_FOR_START | AbilityState::RUNNING;
inline constexpr AbilityState BLOCKED_FORCED_MOVE = CHANNELING_STATES | RUNNING_STATES;
inline constexpr AbilityState INTERRUPTABLE_STATES =
    AbilityState::WAITING_FOR_QUEUE | CHANNELING_STATES | RUNNING_STATES;
inline constexpr AbilityState NON_INTERRUPTABLE_STATES =
    AbilityState::STOPPED | AbilityState::COOLINGDOWN | AbilityState::COOLDOWN_ENDED | AbilityState::INTERRUPTED;

inline constexpr char ACTIVE_ABILITY_TAG[] = "ACTIVE_ABILITY";
inline constexpr char PASSIVE_ABILITY_TAG[] = "PASSIVE_ABILITY";
inline constexpr char ACTIVE_ABILITY_BTNAME[] = "ActiveAbility";
inline constexpr char PASSIVE_ABILITY_BTNAME[] = "PassiveAbility";

/// Followed by "_" and the soldier's id, the tag of a soldier whose cooldown has ended.
inline constexpr char SOLDIER_ABILITY_READY[] = "SOLDIER_ABILITY_READY";

/// The tag of a soldier that casts by itself.
inline constexpr char AUTO_CAST_TAG[] = "AUTO_CAST";

/// True when the state is outside the group.
constexpr bool Not(AbilityState state, AbilityState mask)
{
    return (static_cast<int>(state) & static_cast<int>(mask)) == 0;
}

constexpr bool AllowForcedMove(AbilityState state)
{
    return Not(state, BLOCKED_FORCED_MOVE);
}

} // namespace Halberd::AbilityHelper
