/*
 * Declares which phase types belong to which parent state, by filling the lists that it is given.
 * It handles types only and creates no state.
 */
#include "game/battle/states/BattlePhases.h"

#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/EndTransitionBattleState.h"
#include "game/battle/states/EndWaveBattleState.h"
#include "game/battle/states/IntroBattleStates.h"
#include "game/battle/states/ManualSetupBattleState.h"
#include "game/battle/states/OpeningBattleStates.h"
#include "game/battle/states/OutroBattleState.h"
#include "game/battle/states/SoldierSetupBattleState.h"
#include "game/battle/states/WaveBattleStates.h"
#include "game/battle/states/WaveStartBattleStates.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/SubStateLists.h"

namespace Halberd {

void RegisterBattlePhases(SubStateLists& lists)
{
    // A phase moves on by handing its machine the type of a sibling, so a new phase belongs in the
    // same list as the phases that lead to it.
    lists.Set(TypeOf<BattleState>(),
              TypesOf<InitializeBattleState, ArenaSetupBattleState, SoldierSetupBattleState, StartTransitionBattleState,
                      TransitionningBattleState, EndTransitionBattleState, CinematicBattleState, IntroBattleState,
                      PreBattleStartState, BattleRunningBattleState, EndWaveBattleState, LastTutoBattleState,
                      OutroBattleState, CleanBattleState, FinalizeBattleState>());
    // Manual setup is listed under the QA tool's state alone, so it is no sibling of the battle's
    // phases above.
    lists.Set(TypeOf<QAToolState>(), TypesOf<ManualSetupBattleState>());
}

} // namespace Halberd
