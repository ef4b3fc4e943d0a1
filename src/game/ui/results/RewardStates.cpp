/*
 * Tells whether a flow state is a battle reward state, testing the pointer before any type check
 * is made through it.
 */
#include "game/ui/results/RewardStates.h"

#include "game/flow/states/BattleStates.h"

namespace Halberd {

bool IsRewardState(const StateController* state)
{
    return state && (state->Is<RewardBattlePVEState>() || state->Is<RewardBattlePVPState>() ||
                     state->Is<RewardBattleEventState>() || state->Is<RewardBattleGuildEnlistmentState>() ||
                     state->Is<RewardBattleGuildPVPState>());
}

} // namespace Halberd
