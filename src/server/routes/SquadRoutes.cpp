/*
 * Checks the squad that a battle request names, keeps it in the player's record, and turns a won
 * battle's form into star bits. Soldiers are kept per mode and reference, while the record holds a
 * single order loadout. A tactic arrives as a bare id, so its order and rank are found by
 * searching the record.
 */
#include "server/routes/SquadRoutes.h"

#include "game/data/campaigns/MissionObjective.h"

#include "base/containers/Lists.h"
#include "game/data/grids/GridHelper.h"
#include "game/data/player/PlayerLoadout.h"

namespace GameServer {
namespace {

using enum RuleCode;

constexpr int CELL_COUNT = GridHelper::GRID_SIZE * GridHelper::GRID_SIZE;

} // namespace

void SquadRoutes::SaveSquad(GameMode mode, uint32_t reference, uint32_t missionId)
{
    SaveSoldiers(mode, reference, missionId);
    SaveOrders(missionId);
}

void SquadRoutes::SaveSoldiers(GameMode mode, uint32_t reference, uint32_t missionId)
{
    const SoldierLoadout loadout{.reference = reference,
                                 .gameMode = mode,
                                 .soldiers = _form.Map<int, uint32_t>(RouteHelper::SOLDIERS),
                                 .lastMissionId = missionId};
    // Collects the ids placed so far, so that one soldier in two cells is refused.
    std::vector<uint32_t> placedIds;
    for (const auto& [cell, soldierId] : loadout.soldiers) {
        Require(cell >= 0 && cell < CELL_COUNT, INVALID_CHOICE, "A soldier is off the grid");
        Require(AddUnique(placedIds, _player.Soldier(soldierId).soldierId), INVALID_CHOICE,
                "A soldier is placed twice");
    }

    // At most one loadout stays per mode and reference. The checks above come first, so a refused
    // squad leaves the saved one as it was.
    std::erase_if(_record.soldierLoadouts,
                  [&](const SoldierLoadout& saved) { return saved.gameMode == mode && saved.reference == reference; });
    _record.soldierLoadouts.push_back(loadout);
}

void SquadRoutes::SaveOrders(uint32_t missionId)
{
    OrderLoadout& loadout = _record.orderLoadout;
    loadout.lastMissionId = missionId;
    loadout.orders = _form.Ids(RouteHelper::ORDERS);
    Require(Count(loadout.orders) <= PlayerLoadout::ORDER_MAX_COUNT, INVALID_CHOICE, "There are too many orders");
    for (const uint32_t reference : loadout.orders) {
        const OrderConfig& order = *Referenced(_rules.ordersByReference, reference);
        Require(_player.HasReached(order.unlockableTypeEnum), LOCKED, "An order is locked");
    }
    for (const uint32_t tacticId : _form.Ids(RouteHelper::TACTICS)) {
        SaveTactic(tacticId);
    }
}

// The index in the player's chosen tactics is the order's rank. Only ranks that already have an
// entry are searched: with two entries, a tactic of rank index 2 is not found and counts as
// locked.
void SquadRoutes::SaveTactic(uint32_t tacticId)
{
    for (auto& [reference, chosen] : _record.orderLoadout.orderToTactics) {
        const OrderConfig& order = *_rules.ordersByReference.At(reference);
        for (int rank = 0; rank < Count(chosen.tactics); ++rank) {
            if (FindFirst(At(order.ranks, rank).tactics, [&](const auto& tactic) { return tactic.id == tacticId; })) {
                At(chosen.tactics, rank) = tacticId;
                return;
            }
        }
    }
    throw RuleError(LOCKED, "A tactic is locked");
}

// Completion is always set, and the other bits are added to it. A time exactly at the limit still
// earns its bit.
int SquadRoutes::JudgeWin(float objectiveTimeOut) const
{
    int stars = MissionObjective::MISSION_COMPLETE;
    if (_form.Get<int>(RouteHelper::SOLDIER_DEAD) == 0) {
        stars |= MissionObjective::SOLDIERS_ALIVE;
    }
    if (_form.Get<float>(RouteHelper::SECOND_SPENT) <= objectiveTimeOut) {
        stars |= MissionObjective::FINSIHED_IN_TIME;
    }
    return stars;
}

} // namespace GameServer
