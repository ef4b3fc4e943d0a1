/*
 * Keeps a flat vector of enemy soldiers beside a vertical recycling view of SoldierCollectionRow,
 * so the data and the few rows that display it live in the same popup. The filling methods work on
 * a tile and an index, which lets a row take on other soldiers as the list moves. Of the handlers
 * for tile input, the press handler is the one with work to do.
 */
#pragma once

#include "framework/popups/BasePopup.h"
#include "game/data/deployment/DeploymentGridData.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"

namespace Halberd {

class ConstantsConfigModel;
class CustomText;
class InfiniteScrollBehaviour;
class InfoToolTipService;
class ItemsConfigModel;
class SoldierCollectionRow;
class SoldierCollectionTileWidget;
class SoldiersConfigModel;
class TeamDeploymentModel;
class TeamDeploymentStateContext;

/// Every enemy soldier of the mission, all waves together, or of the current PvP opponent, as tiles in a recycling
/// list. Holding a tile shows the soldier's abilities.
class EnemyTeamInfoPopup final : public BasePopup<EnemyTeamInfoPopup>
{
    DECLARE_TYPE(EnemyTeamInfoPopup, BasePopup);

public:
    static void Describe(TypeBuilder<EnemyTeamInfoPopup>& type);

    // Returns a reference to the popup's own vector, so a caller that needs the soldiers after the
    // popup is gone must copy them.
    const std::vector<SelectedGridPointData>& EnemySoldiers() const { return _ennemySoldiers; }

private:
    using Rows = std::vector<std::pair<int, Handle<SoldierCollectionRow>>>;

    void Initialize() override;
    void OnDestroy() override;

    Task<> InitSoldiersScrollview();
    void RefreshRowsInOrder(const Rows& rows);
    void FillTile(SoldierCollectionTileWidget& tile, int index);
    void RefreshOnReindex(SoldierCollectionRow& row, int index);
    void TrySetScrollCapacity(const SoldierCollectionRow& row);
    void RefreshSoldierTile(const SelectedGridPointData& soldierData, int index, SoldierCollectionTileWidget& tile);

    void OnSoldierTilePressed(SoldierCollectionTileWidget& sender, bool pressed, uint32_t soldierId);
    // Does nothing, as does the activation handler below: in this popup a tile responds to being
    // held, not to being clicked.
    void OnSoldierTileClicked(SoldierCollectionTileWidget&, uint32_t) {}
    void OnSoldierTileActivated(SoldierCollectionTileWidget&, uint32_t) {}

    Handle<CustomText> _ennemyTeamTitle;
    Handle<InfiniteScrollBehaviour> _infiniteScrollBehaviour;

    Ref<VerticalInfiniteScrollView<SoldierCollectionRow>> _tilePool;
    std::vector<SelectedGridPointData> _ennemySoldiers;
    OrderedMap<uint32_t, int> _flattenedStatuses;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Ref<TeamDeploymentStateContext> _stateContext;
    Handle<InfoToolTipService> _tooltipService;
};

} // namespace Halberd
