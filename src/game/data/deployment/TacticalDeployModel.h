#pragma once

#include "base/signals/Signal.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/deployment/IDeployGridPoint.h"

#include <optional>

namespace Quillon {
class SmartObject;
}

namespace Halberd {

/// Carries everybody's place on the deployment grids from the deployment screens into the battle.
class TacticalDeployModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(TacticalDeployModel, AbstractStateModel);

public:
    /// From slot to soldier id.
    using GridPositions = OrderedMap<int, uint32_t>;

    /// The player's are the same in every wave. Empty for a wave that the enemy does not have.
    GridPositions GetSoldierGridPositions(std::string_view teamName, int waveIndex) const;

    /// Frees all slots of both teams for GetFakeGridPosition.
    void ResetFakeGridPosition();

    /// A slot drawn for a soldier who has none. It is not given twice, and a tenth draw throws.
    int GetFakeGridPosition(std::string_view teamName);

    /// The player's, as the screen opened and as the battle starts.
    GridPositions initialSoldiersGridPositions;
    GridPositions selectedSoldiersGridPositions;

    /// By wave.
    std::vector<GridPositions> enemySoldiersGridPositions;

    /// The arena's grid points, by team and slot.
    OrderedMap<std::string, std::vector<Ref<Quillon::SmartObject>>> deploymentGridData;
    OrderedMap<int, Handle<IDeployGridPoint>> blueGridIndexToDeployPointView;

    /// The soldier on whom the squad's abilities popup opens, and whose team it shows.
    std::optional<uint32_t> abilitiesSoldierIdClicked;
    bool showEnemiesAbilityInfo = false;

    /// Raised by the screen with the soldier's id, and the slot on which it lands.
    Signal<uint32_t> soldierDragged;
    Signal<uint32_t, int> soldierDropped;

private:
    std::vector<int> _blueTeamFakeGridPosition;
    std::vector<int> _redTeamFakeGridPosition;
};

} // namespace Halberd
