/*
 * Lists the phases that a battle state reports through IBattleState::Id, and ties them to their
 * names.
 */
#pragma once

#include "base/Namespaces.h"
#include "base/types/Enum.h"

namespace Halberd {

/// The phases of a battle, as its listeners know them.
enum class BattleStateType
{
    OUT_OF_BATTLE,
    ARENA_SETUP,
    SOLDIER_SETUP,
    INTRO,
    START_WAVE,
    BATTLE_RUNNING,
    END_WAVE,
    START_TRANSITION,
    TRANSITIONNING,
    END_TRANSITION,
    OUTRO,
    CLEAN,
    BATTLE_END,
    CINEMATIC,
    MANUAL_SETUP,
    LAST_TUTO,
    PRE_BATTLE_START,
};
// The macro repeats the enumerators by hand, so a phase added to the enum has to be added here
// too.
ENUM_NAMES(BattleStateType, OUT_OF_BATTLE, ARENA_SETUP, SOLDIER_SETUP, INTRO, START_WAVE, BATTLE_RUNNING, END_WAVE,
           START_TRANSITION, TRANSITIONNING, END_TRANSITION, OUTRO, CLEAN, BATTLE_END, CINEMATIC, MANUAL_SETUP,
           LAST_TUTO, PRE_BATTLE_START)

} // namespace Halberd
