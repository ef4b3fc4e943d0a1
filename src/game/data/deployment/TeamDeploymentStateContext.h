#pragma once

#include "base/signals/Signal.h"
#include "framework/states/StateContextData.h"
#include "game/data/campaigns/GatingConfig.h"
#include "game/data/deployment/DeploymentButtonData.h"
#include "game/data/deployment/DeploymentGridData.h"
#include "game/data/deployment/ITacticalSlot.h"
#include "game/data/deployment/MatchupData.h"
#include "game/data/deployment/SoldierSelectionData.h"
#include "game/data/deployment/SoldierTeamData.h"
#include "game/data/kinds/GameMode.h"

namespace Halberd {

class BattleTechConfig;

/// Everything the pick-team and tactical screens show for one game mode. The mode's strategy owns it, fills it through
/// its modules and hands it to TeamDeploymentState; the battle never reads it.
class TeamDeploymentStateContext final : public StateContextData
{
    DECLARE_TYPE(TeamDeploymentStateContext, StateContextData);

public:
    /// A side's slot bonuses, by slot; a slot without a bonus holds none.
    using GridBonuses = std::vector<std::optional<GridSlotBonusData>>;

    bool IsPVPMode() const { return IsPvpMode(gameMode); }

    /// Empties what belongs to one visit, before the strategy fills it again. The mode, the team, the selection, the
    /// orders, the gatings and the player's grid stay.
    void CleanUp();

    /// Tells the tactical screen that the PvP opponents have arrived.
    void MatchesReceived() const { onMatchesReceived.Execute(); }

    GameMode gameMode = GameMode::DEFAULT;

    std::optional<SoldierSelectionData> soldierSelectionData;

    /// Where the selection list was left: its item, and 0 at the top to 1 at the bottom.
    int soldierSelectionIndex = 0;
    float soldierSelectionPosition = 0;

    SoldierTeamData soldierTeamData;
    OrdersData ordersData;

    /// Only in the PvP modes, once the matchmaking has answered.
    std::optional<OpponentsData> opponentsData;
    std::optional<TeamPowersData> teamPowersData;
    std::string headerSubTitle;

    std::optional<FreeDeployButtonData> freeDeployButtonData;
    std::optional<DeployButtonData> deployButtonData;
    std::optional<TacticsButtonData> tacticsButtonData;
    std::optional<TeamBonusesData> teamBonusesData;
    std::optional<TeamBonusesData> enemyTeamBonusesData;

    std::vector<Ref<BattleTechConfig>> battleTechData;

    /// None when the mode has no gating rules.
    std::optional<std::vector<GatingConfig>> gatingConfigs;

    SelectedGrid selectedGridPositions;

    /// By wave in the missions, by opponent in PvP.
    std::optional<std::vector<SelectedGrid>> enemiesGridPositions;

    /// The threat weight of each line of the grid.
    std::vector<float> gridThreats;

    /// By wave: each enemy soldier's status value.
    std::vector<OrderedMap<uint32_t, int>> statuses;

    std::vector<Handle<ITacticalSlot>> blueSlotViews;
    OrderedMap<std::string, GridBonuses> gridBonusesByTeamName;

    int selectedWaveIndex = 0;
    int currentOpponentIndex = 0;

    mutable Signal<> onMatchesReceived;
};

} // namespace Halberd
