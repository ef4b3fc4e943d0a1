/*
 * Completes the player's records from the configuration. It walks through the configured soldiers,
 * skips the NPCs, unlocks the records already there and creates the others, then computes their
 * stats. Both configuration models must be loaded, and the server's records present, before the
 * call.
 */
#include "support/game/Roster.h"

#include "framework/core/GameAccessor.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"

namespace Testing {

using namespace Halberd;

void FillRoster(PlayerProgressionModel& player, PlayerSessionModel& session)
{
    const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    const ItemsConfigModel& items = *GameAccessor::GetModel<ItemsConfigModel>();
    for (const auto& [id, config] : soldiers.soldiersById) {
        if (config->isNpc) {
            continue;
        }
        if (const Ref<SoldierProgression>* owned = player.soldierIdToSoldierProgression.Find(id)) {
            (*owned)->unlocked = true;
        } else {
            player.soldierIdToSoldierProgression.Set(id, New<SoldierProgression>(*config));
        }
        // A copy, so that the update leaves the configuration's raw stats as they are for the next
        // caller.
        Stat stat = config->rawStat;
        player.soldierIdToSoldierProgression.At(id)->UpdateStat(stat, *config, {}, /*updatePower=*/true);
        player.soldierIdToCalculatedStat.Set(id, stat);
    }
    // Sorting comes last because it reads the finished records.
    session.InitSorting(player.soldierIdToSoldierProgression, soldiers, items, player);
}

} // namespace Testing
