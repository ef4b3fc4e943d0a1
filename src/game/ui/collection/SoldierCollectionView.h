#pragma once

#include "base/tasks/Task.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/collection/BasicGearWidget.h"

#include <vector>

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace Vantor {
class StateController;
}

namespace Halberd {

class BadgeNotificationModel;
class CheckSoldierUpgradeService;
class ConstantsConfigModel;
class DoubleTitleHeaderWidget;
class GearsConfigModel;
class HB_StandardButton;
class InfiniteScrollBehaviour;
class InventoryService;
class ItemsConfigModel;
class KPITrackingService;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierCollectionRow;
class SoldierCollectionTileWidget;
class SoldiersConfigModel;
class SwitchPanelWidget;
class TeamDeploymentModel;
enum class CraftableItemStateEnum;

/// The soldier collection: every soldier of the game, owned or not, as a recycling grid of cards in the order that the
/// collection's sort and filter keep. A switch sorts by power or by name, a button opens the soldier filter, and a tap
/// on a card opens that soldier's sheet.
class SoldierCollectionView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierCollectionView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoldierCollectionView>& type);

    static constexpr char COMPLETION_TEXT_TEMPLATE[] = "{0}/{1}";
    static constexpr char SOLDIER_SHEET_MEASURE[] = "SOLDIER_SHEET";

    /// The look of one gear slot on a card, from the slot's state for the soldier.
    static BasicGearWidget::BasicGearState ToTileGearState(CraftableItemStateEnum slotState);

    /// Rows of `tilesPerRow` that hold `soldierCount` soldiers; none for no soldier.
    static int RowCapacity(int soldierCount, int tilesPerRow);

private:
    using Rows = std::vector<std::pair<int, Handle<SoldierCollectionRow>>>;

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    Task<> InitSoldiersScrollview();
    /// Rows of a screen that changed its shape take the tiles that their new width holds.
    Task<> FitRowsToWidth();
    void ApplicationStateChangedHandler(Vantor::StateController* fromState, Vantor::StateController& toState);
    void SaveOrResetValuesIfNeeded(const Vantor::StateController* fromState, const Vantor::StateController& toState);
    void CheckViewAcivate(const Vantor::StateController* state);
    Task<> RestoreScrollPosition(float position);

    void RefreshAll();
    void RefreshRowsInOrder(const Rows& rows);
    void FillTile(SoldierCollectionTileWidget& tile, int dataIndex);
    void RefreshOnReindex(SoldierCollectionRow& row, int rowIndex);
    void TrySetScrollCapacity(const SoldierCollectionRow& row);
    void RefreshSoldierTile(uint32_t soldierId, int dataIndex, SoldierCollectionTileWidget& tile);
    void RefreshHeader();
    void KeepForRelease(const Ref<Sprite>& sprite, Ref<Texture>& atlas);

    void OnSortByPowerButtonClick(int);
    void OnSortByNameButtonClick(int);
    void OnFilterButtonClick(int);
    void OnSoldierTileClicked(SoldierCollectionTileWidget& tile, uint32_t soldierId);
    void OnSoldierTileActivated(SoldierCollectionTileWidget& tile, uint32_t soldierId);
    void OnSoldierTilePressed(SoldierCollectionTileWidget&, bool, uint32_t) {}

    Handle<SceneObject> root;
    Handle<SwitchPanelWidget> sortingSwitchWidget;
    Handle<HB_StandardButton> filterButton;
    Handle<InfiniteScrollBehaviour> infiniteScrollBehaviour;
    Handle<DoubleTitleHeaderWidget> doubleTitleHeaderWidget;

    Ref<VerticalInfiniteScrollView<SoldierCollectionRow>> tilePool;
    std::vector<BasicGearWidget::BasicGearState> gearStatesTemp;
    std::string activateKeyword;
    Ref<Texture> smallPortraitAtlasTexture;
    Ref<Texture> weaponWireframeAtlasTexture;
    std::vector<Ref<Sprite>> atlasTextureToRelease;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<ConstantsConfigModel> _constantsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<InventoryService> _inventoryService;
    Handle<CheckSoldierUpgradeService> _checkSoldierUpgradeService;
    Handle<KPITrackingService> _kpiTrackingService;
};

} // namespace Halberd
