/*
 * Puts the player straight into the battle of the selected campaign mission. Proceed looks up the
 * mission, the loadout and the battle config, fills one grid for the player's side and one per
 * enemy wave through Place, and stores them in the deploy model as soldier ids by slot. The events
 * that open the battle go out after that, and the change of state comes last.
 */
#include "game/tutorial/actions/StartBattleLogic.h"

#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/NetworkEvent.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/DeployHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char PLAYER_TEAM[] = "Blue";
constexpr char ENEMY_TEAM[] = "Red";

// Reduces a grid to soldier ids keyed by slot index. Empty slots get no entry, so a grid with
// soldiers on slots 0 and 3 gives two entries, and a lookup of slot 1 finds nothing.
TacticalDeployModel::GridPositions PositionsOf(const SelectedGrid& grid)
{
    TacticalDeployModel::GridPositions positions;
    for (int slot = 0; slot < static_cast<int>(grid.size()); ++slot) {
        if (grid[slot]) {
            positions.Set(slot, grid[slot]->soldierConfig->id);
        }
    }
    return positions;
}

} // namespace

// The slot search gets the grid as filled so far, so the order in which soldiers are placed can
// decide who stands where. An id without a config is logged and leaves the grid as it was.
void StartBattleLogic::Place(SelectedGrid& grid, Ref<SoldierProgression> progression, uint32_t soldierId,
                             std::string_view team, const Placement& placement)
{
    const Ref<SoldierConfig> config = placement.soldiers.soldiersById.GetOr(soldierId, nullptr);
    if (!config) {
        LiveLogger::LogError(
            fmt::format("Soldier {} not present in soldiersConfigModel.soldiersById dictionary.", soldierId));
        return;
    }
    const DeployHelper::GridPriority& priority = DeployHelper::GetPriorityArrayByRoleId(config->roleId);
    const int slot = DeployHelper::GetGridPointIndexForSoldier(priority, grid, team, placement.grids, placement.battle);
    grid[slot] = SelectedGridPointData{std::move(progression), config};
}

// No model is changed before the mission check, so a start refused there has nothing to undo.
void StartBattleLogic::Proceed(Action success, Action fail)
{
    PlayerSessionModel& session = *GetTesselModel<PlayerSessionModel>(this);
    BattleModel& battle = *GetTesselModel<BattleModel>(this);
    PlayerProgressionModel& progression = *GetTesselModel<PlayerProgressionModel>(this);
    TacticalDeployModel& deploy = *GetTesselModel<TacticalDeployModel>(this);
    const Handle<EventModel> events = GetTesselModel<EventModel>(this);
    const TeamDeploymentModel& deployment = *GameAccessor::GetModel<TeamDeploymentModel>();
    const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    const GridsConfigModel& grids = *GameAccessor::GetModel<GridsConfigModel>();
    BattlesConfigModel& battles = *GameAccessor::GetModel<BattlesConfigModel>();
    const ItemsConfigModel& items = *GameAccessor::GetModel<ItemsConfigModel>();
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    const GuildsConfigModel& guilds = *GameAccessor::GetModel<GuildsConfigModel>();

    // A new player has no campaign mission until a campaign or a mission tile selects one; the chain then stays
    // where it is rather than start a battle of nothing.
    const Ref<MissionConfig> mission = session.CurrentPveMissionConfig();
    const Ref<CampaignConfig> campaign = session.CurrentPveCampaignConfig();
    if (!mission || !campaign) {
        LiveLogger::LogError("The tutorial cannot start a battle: no campaign mission is selected");
        fail();
        return;
    }

    // The deployment and event models read by the config lookup below are the live ones, so that
    // lookup sees whatever this command changes in them.
    GameAccessor::Execute(SelectMissionCommand{.missionId = mission->missionId});
    const Ref<PlayerLoadout> loadout = progression.GetPlayerLoadout(GameMode::CAMPAIGN, campaign->crcId, 0);
    const Ref<BattleConfig> battleConfig =
        BattleHelper::GetBattleConfig(deployment, campaigns, *events, guilds, battles);
    // Carries the loadout's own soldiers; those the battle imposes are added later, and to a copy.
    DispatchTessel(
        this, New<PickTeamEvent>(PickTeamEvent::PICK_TEAM, GameMode::CAMPAIGN, loadout->selectedSoldierByGridIndex));

    // Copied so that the imposed soldiers do not end up in the player's own loadout.
    OrderedMap<int, uint32_t> squad = loadout->selectedSoldierByGridIndex;
    if (battleConfig) {
        for (const uint32_t soldierId : battleConfig->preselectedSoldierIds) {
            const std::vector<int> slots = squad.Keys();
            // The keys are read again each round because each Set adds one. With 0, 1 and 4 taken,
            // the first imposed soldier gets 5 and the next 6; an empty squad starts at 0. The key
            // is no grid slot: the loop below reads the values alone, and Place picks the slot.
            squad.Set(slots.empty() ? 0 : std::ranges::max(slots) + 1, soldierId);
        }
    }

    const Placement placement{soldiers, grids, battle};
    SelectedGrid playerGrid;
    for (const uint32_t soldierId : squad.Values()) {
        const Ref<SoldierProgression> soldier = progression.soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
        // A soldier the player has no progression for is left out without a log, an imposed one
        // included.
        if (soldier) {
            Place(playerGrid, soldier, soldier->soldierId, PLAYER_TEAM, placement);
        }
    }
    // Replaces the whole map, so no position of an earlier deployment remains.
    deploy.selectedSoldiersGridPositions = PositionsOf(playerGrid);

    // The waves are appended below, so old entries would come first and shift the wave indices.
    deploy.enemySoldiersGridPositions.clear();
    // The waves come from the config that the battle model holds, not from the battleConfig found
    // above. Without one the loop does not run and the enemy list stays empty.
    const Ref<BattleConfig>& current = battle.CurrentConfig();
    for (int wave = 0; current && wave < battle.waveCount; ++wave) {
        SelectedGrid enemyGrid;
        const std::vector<int64_t>& loadoutIds = current->waves.at(wave);
        for (size_t index = 0; index < loadoutIds.size(); ++index) {
            // The two lists run in parallel: wave 1 with index 2 pairs the third loadout id of the
            // second wave with the third soldier id of that wave.
            const uint32_t soldierId = current->soldiers.at(wave).at(index);
            const Ref<SoldierLoadoutConfig> enemy = SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
                loadoutIds[index], soldierId, soldiers, battles, items);
            // A known soldier without a loadout is skipped. An id missing from the soldier configs
            // still goes to Place, which logs it and places nothing.
            if (enemy || !soldiers.soldiersById.Contains(soldierId)) {
                Place(enemyGrid, enemy ? enemy->soldierProgression : nullptr, soldierId, ENEMY_TEAM, placement);
            }
        }
        // Pushed even when the grid is empty, so that the index in the list stays the wave's
        // number.
        deploy.enemySoldiersGridPositions.push_back(PositionsOf(enemyGrid));
    }

    // Sent once the positions of both sides are stored, so handlers of these events find them
    // complete.
    DispatchTessel(this, New<OrderEvent>(OrderEvent::INIT_SELECTION));
    DispatchTessel(this, New<BattleEvent>(BattleEvent::INITIALIZE_BATTLE));
    // The event takes both callbacks along; this method calls neither of them itself on this path.
    DispatchTessel(this, New<NetworkEvent>(NetworkEvent::MISSION_PREPARE, success, fail));
    GameAccessor::StateMachine().SetState<BattleState>();
}

} // namespace Halberd
