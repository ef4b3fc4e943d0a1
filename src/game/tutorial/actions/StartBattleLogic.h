#pragma once

#include "game/data/deployment/DeploymentGridData.h"
#include "game/tutorial/actions/AsyncAction.h"

namespace Halberd {

class BattleModel;
class GridsConfigModel;
class SoldiersConfigModel;

/// Starts the selected campaign mission's battle at once: the player's loadout, with the battle's imposed soldiers,
/// and every enemy wave are placed on their best slots, the mission is prepared with the server and the battle state
/// is entered without waiting for the answer, which reaches only the chain.
class StartBattleLogic final : public AsyncAction
{
    DECLARE_TYPE(StartBattleLogic, AsyncAction);

public:
    void Proceed(Action success, Action fail) override;

private:
    struct Placement
    {
        const SoldiersConfigModel& soldiers;
        const GridsConfigModel& grids;
        const BattleModel& battle;
    };

    static void Place(SelectedGrid& grid, Ref<SoldierProgression> progression, uint32_t soldierId,
                      std::string_view team, const Placement& placement);
};

} // namespace Halberd
