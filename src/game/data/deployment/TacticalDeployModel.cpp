/*
 * Answers where soldiers stand on the deployment grids, and hands out random slots to those
 * without a place. Each team has its own pool of free slots, which starts empty, so
 * ResetFakeGridPosition has to run before the first draw.
 */
#include "game/data/deployment/TacticalDeployModel.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "game/data/grids/GridHelper.h"
#include "game/helpers/battle/TeamHelper.h"

#include <numeric>

namespace Halberd {

namespace {

// Removing the slot as it is drawn is what keeps it from being given twice.
int TakeRandom(std::vector<int>& slots)
{
    return RemoveAt(slots, Global<Random>().Range(0, Count(slots)));
}

std::vector<int> ShuffledSlots()
{
    std::vector<int> slots(GridHelper::SLOT_COUNT);
    std::iota(slots.begin(), slots.end(), 0);
    std::vector<int> shuffled;
    while (!slots.empty()) {
        shuffled.push_back(TakeRandom(slots));
    }
    return shuffled;
}

} // namespace

TacticalDeployModel::GridPositions TacticalDeployModel::GetSoldierGridPositions(std::string_view teamName,
                                                                                int waveIndex) const
{
    // Any name but red gets the player's positions, and the wave is then ignored.
    if (teamName != TeamHelper::RED) {
        return selectedSoldiersGridPositions;
    }
    return HasIndex(enemySoldiersGridPositions, waveIndex) ? At(enemySoldiersGridPositions, waveIndex)
                                                           : GridPositions();
}

void TacticalDeployModel::ResetFakeGridPosition()
{
    _redTeamFakeGridPosition = ShuffledSlots();
    _blueTeamFakeGridPosition = ShuffledSlots();
}

int TacticalDeployModel::GetFakeGridPosition(std::string_view teamName)
{
    // Here any name but blue draws from the red pool.
    return TakeRandom(teamName == TeamHelper::BLUE ? _blueTeamFakeGridPosition : _redTeamFakeGridPosition);
}

} // namespace Halberd
