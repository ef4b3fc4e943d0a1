/*
 * Brings a reused context back to the start of a visit: indices at 0, lists empty and optional
 * data absent.
 */
#include "game/data/deployment/TeamDeploymentStateContext.h"

#include "game/data/battle-config/BattleTechConfig.h"

namespace Halberd {

void TeamDeploymentStateContext::CleanUp()
{
    selectedWaveIndex = 0;
    currentOpponentIndex = 0;
    gridThreats.clear();
    statuses.clear();
    gridBonusesByTeamName.Clear();
    // This drops the listeners, so whoever waits for the opponents has to bind again after the
    // clean-up.
    onMatchesReceived.Dispose();

    enemiesGridPositions.reset();
    enemyTeamBonusesData.reset();
    opponentsData.reset();
    teamPowersData.reset();
    freeDeployButtonData.reset();
    deployButtonData.reset();
    tacticsButtonData.reset();
    teamBonusesData.reset();
}

} // namespace Halberd
