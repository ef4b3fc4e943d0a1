#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/deployment/SoldierSelectionData.h"

namespace Halberd {

class PickSoldierSelectedWidget;
class SoldierTeamElement;
class TeamDeploymentStateContext;

/// The five places of the picked team, filled in the team's display order from the first.
class SoldierTilesWidget final : public Component
{
    DECLARE_TYPE(SoldierTilesWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierTilesWidget>& type);

    void Refresh(const TeamDeploymentStateContext& context);

    Signal<uint32_t> tileClicked;
    Signal<uint32_t> upgradeSoldier;
    Signal<uint32_t> showAbilities;
    /// With whether the place is pressed, the soldier and where the hold ring goes.
    Signal<bool, uint32_t, Vector3> tilePressed;

private:
    void OnCreate() override;

    /// Only a soldier who meets a soft rule shows them, and then all of them; hard rules never show here.
    static void DisplaySoftGatingOnSoldier(PickSoldierSelectedWidget& tile, const SoldierTeamElement& element,
                                           const std::optional<std::vector<GatingData>>& gatings);

    void OnTileClicked(uint32_t soldierId) { tileClicked.Execute(soldierId); }
    void OnUpgradeSoldier(uint32_t soldierId) { upgradeSoldier.Execute(soldierId); }
    void OnShowAbilities(uint32_t soldierId) { showAbilities.Execute(soldierId); }
    void OnTilePressed(bool pressed, uint32_t soldierId, PickSoldierSelectedWidget& tile);

    std::vector<Handle<PickSoldierSelectedWidget>> _selectedSoldierTiles;
};

} // namespace Halberd
