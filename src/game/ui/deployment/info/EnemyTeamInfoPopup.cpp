/*
 * Lists the enemy soldiers of the coming battle in a scroll of recycled rows. Initialize gathers
 * the soldiers and their statuses into flat containers once, and from then on each tile is filled
 * from those by its index. The first rows are filled a frame later, and the rest as scrolling
 * gives a row a new index. Pressing a tile holds open a tooltip with the soldier's abilities.
 */
#include "game/ui/deployment/info/EnemyTeamInfoPopup.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameParts.h"
#include "framework/core/Routiner.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/collection/SoldierCollectionRow.h"
#include "game/ui/deployment/info/EnemySoldierCollectionTileWidget.h"
#include "game/ui/info-tooltips/InfoToolTipService.h"

namespace Halberd {

namespace {

constexpr int PORTRAIT_SUBASSET_INDEX = 1;
// Both are compared by equality, not as bits, so a status with any other value shows neither tag.
constexpr int ELITE_STATUS = 2;
constexpr int BOSS_STATUS = 4;

// Appends the filled cells of one grid in grid order. Cells without a progression or a config are
// left out because RefreshSoldierTile dereferences both unchecked. Duplicates stay: a soldier
// placed in two waves gets two tiles.
void AddPlacements(const SelectedGrid& grid, std::vector<SelectedGridPointData>& soldiers)
{
    for (const std::optional<SelectedGridPointData>& placement : grid) {
        if (placement && placement->soldierProgression && placement->soldierConfig) {
            soldiers.push_back(*placement);
        }
    }
}

} // namespace

void EnemyTeamInfoPopup::Describe(TypeBuilder<EnemyTeamInfoPopup>& type)
{
    type.Field("ennemyTeamTitle", &Self::_ennemyTeamTitle);
    type.Field("infiniteScrollBehaviour", &Self::_infiniteScrollBehaviour).Required();
}

void EnemyTeamInfoPopup::Initialize()
{
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _constantModel = GetModel<ConstantsConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _tooltipService = GetTesselService<InfoToolTipService>();
    if (_ennemyTeamTitle) {
        _ennemyTeamTitle->SetText("ENEMY_TEAM_INFO_TITLE"_key.GetReadable());
    }

    const Handle<TeamDeploymentState> state = GetState<TeamDeploymentState>();
    // Without the state or its context the soldier list stays empty, and the scroll is still
    // built.
    _stateContext = state ? state->GetStateContext() : nullptr;
    if (_stateContext) {
        const TeamDeploymentStateContext& context = *_stateContext;
        const auto& enemies = context.enemiesGridPositions;
        if (context.IsPVPMode()) {
            // Against players, only the current opponent's grid is listed, and an index outside
            // the grids adds nobody.
            if (enemies && HasIndex(*enemies, context.currentOpponentIndex)) {
                AddPlacements((*enemies)[context.currentOpponentIndex], _ennemySoldiers);
            }
        } else {
            // A later wave's status of a soldier wins.
            _flattenedStatuses.Clear();
            // All waves are joined into one list. Statuses are kept per soldier, not per
            // placement: a soldier with 2 in the first wave and 4 in the second ends with 4, and
            // both of its tiles show the boss tag.
            for (int wave = 0; enemies && wave < Count(*enemies); ++wave) {
                AddPlacements((*enemies)[wave], _ennemySoldiers);
                // The statuses may cover fewer waves than the grids do.
                if (HasIndex(context.statuses, wave)) {
                    for (const auto& [soldierId, status] : context.statuses[wave]) {
                        _flattenedStatuses.Set(soldierId, status);
                    }
                }
            }
        }
    }
    _tilePool = New<VerticalInfiniteScrollView<SoldierCollectionRow>>(_infiniteScrollBehaviour);
    StartRoutine(InitSoldiersScrollview());
}

void EnemyTeamInfoPopup::OnDestroy()
{
    // Both checks matter if the popup is destroyed before Initialize has run. Hiding the tooltip
    // covers a tile still pressed at that moment.
    if (_tilePool) {
        _tilePool->reindexed.UnbindAll(this);
    }
    if (_tooltipService) {
        _tooltipService->HideInfoToolTip();
    }
}

Task<> EnemyTeamInfoPopup::InitSoldiersScrollview()
{
    co_await NextFrame();
    const Rows rows = _tilePool->GetActiveArea();
    // Each row gets its handlers before any of its tiles is filled.
    for (const auto& [index, row] : rows) {
        row->InitRow({this, &Self::OnSoldierTileClicked}, {this, &Self::OnSoldierTileActivated},
                     {this, &Self::OnSoldierTilePressed}, GearsConfigModel::GEAR_SLOT_COUNT, {});
    }
    RefreshRowsInOrder(rows);
    // The capacity depends on how many tiles a row has, so it can't be worked out without at least
    // one row.
    if (!rows.empty()) {
        TrySetScrollCapacity(*rows.front().second);
    }
    // Bound last, so no reindex reaches the popup until the first rows are set up and filled.
    _tilePool->reindexed.Bind({this, &Self::RefreshOnReindex});
}

void EnemyTeamInfoPopup::RefreshRowsInOrder(const Rows& rows)
{
    const auto fill = [this](SoldierCollectionTileWidget& tile, int index) { FillTile(tile, index); };
    SoldierCollectionRow::FillInOrder(rows, Count(_ennemySoldiers), fill);
}

void EnemyTeamInfoPopup::FillTile(SoldierCollectionTileWidget& tile, int index)
{
    RefreshSoldierTile(_ennemySoldiers[index], index, tile);
}

void EnemyTeamInfoPopup::RefreshOnReindex(SoldierCollectionRow& row, int index)
{
    // A negative index stands for no row of soldiers and would give a negative position in the
    // list.
    if (index < 0) {
        return;
    }
    // Turns a row index into the index of its first soldier: with 4 tiles to a row, row 2 starts
    // at soldier 8.
    int dataIndex = index * Count(row.Tiles());
    const auto fill = [this](SoldierCollectionTileWidget& tile, int item) { FillTile(tile, item); };
    row.FillTiles(Count(_ennemySoldiers), dataIndex, fill);
}

void EnemyTeamInfoPopup::TrySetScrollCapacity(const SoldierCollectionRow& row)
{
    // At least 1, so a row without tiles can't cause a division by zero. The next line rounds up
    // to give a last, partly filled row its place: 9 soldiers at 4 per row make (9 + 3) / 4 = 3
    // rows.
    const int perRow = std::max(Count(row.Tiles()), 1);
    _tilePool->SetCapacity((Count(_ennemySoldiers) + perRow - 1) / perRow);
}

void EnemyTeamInfoPopup::RefreshSoldierTile(const SelectedGridPointData& soldierData, int index,
                                            SoldierCollectionTileWidget& tile)
{
    const SoldierProgression& progression = *soldierData.soldierProgression;
    const SoldierConfig& soldier = *soldierData.soldierConfig;

    uint32_t weaponId = progression.selectedWeaponId;
    // An id of 0 means no weapon was selected, and the first of the soldier's ordered weapons is
    // shown instead.
    if (weaponId == 0) {
        const std::vector<uint32_t>* ordered = _itemsConfigModel->orderedWeaponIdsBySoldierId.Find(soldier.id);
        weaponId = ordered && !ordered->empty() ? ordered->front() : 0;
    }
    const Ref<ItemConfig> item = _itemsConfigModel->itemsById.At(weaponId);
    // An item that isn't a weapon still gives its name to the tile, but counts as tier 0 and has
    // no icon.
    const auto* weapon = dynamic_cast<const WeaponItemConfig*>(item.Get());
    const int rarity = weapon ? weapon->tier : 0;
    const float rankMax = _constantModel->constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX);

    // The gear level counts from 0 and is shown as a Roman numeral from I, so level 3 reads IV. A
    // rank at or above the configured maximum counts as the highest.
    tile.SetSoldierTile({
        .index = index,
        .soldierID = progression.soldierId,
        .isUnlocked = true,
        .name = soldier.FirstName(true),
        .firstName = soldier.SecondName(true),
        .weaponName = Localization::Get(item->name, true),
        .soldierLevel = Unicode::ToUpper("LABEL_LEVEL"_key.Get() + " " + std::to_string(progression.soldierLevel)),
        .gearGrade = Unicode::ToUpper(StringFormatHelper::ToRoman(progression.gearLevel + 1)),
        .powerText = StringFormatHelper::ToThousandSeparatorFormat(progression.power),
        .rank = progression.rank,
        .isMaxRank = rankMax <= static_cast<float>(progression.rank),
        .weaponTierColor = CustomColorHelper::GetRarityColor(rarity),
        .portrait = Assets().LoadSubassetByIndex<Sprite>(soldier.portrait, PORTRAIT_SUBASSET_INDEX,
                                                         AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
        .weaponIcon = weapon ? AssetBundlesHelper::LoadSpriteOrFallback(weapon->smallIconPath) : nullptr,
        .factionIcon =
            AssetBundlesHelper::LoadSpriteOrFallback(_soldiersConfigModel->GetSoldierFaction(soldier.id).icon),
        .roleIcon = AssetBundlesHelper::LoadSpriteOrFallback(_soldiersConfigModel->GetSoldierSubRole(soldier.id).icon),
    });

    const Ref<BattleContext> battle = _teamDeploymentModel->CurrentBattleContext();
    // A missing battle context counts as not PvP, which hides gear and rank.
    const bool isPvp = battle && battle->IsPvp();
    tile.SetGearInfoVisibility(isPvp);
    tile.SetRankInfoVisibility(isPvp);
    tile.SetTokenInfoVisibility(false);
    // Both tags are set on every fill, even for a soldier without a status, because a recycled
    // tile may still show those of the soldier before. In PvP they are left alone, as no statuses
    // were gathered.
    if (auto* enemyTile = dynamic_cast<EnemySoldierCollectionTileWidget*>(&tile); enemyTile && !isPvp) {
        const int* status = _flattenedStatuses.Find(progression.soldierId);
        enemyTile->SetEliteTagVisibility(status && *status == ELITE_STATUS);
        enemyTile->SetBossTagVisibility(status && *status == BOSS_STATUS);
    }
}

// Called for both press and release: the tooltip opens on the first and closes on the second.
// Unknown soldiers and NPCs have none.
void EnemyTeamInfoPopup::OnSoldierTilePressed(SoldierCollectionTileWidget& sender, bool pressed, uint32_t soldierId)
{
    const Ref<SoldierConfig>* soldier = _soldiersConfigModel->soldiersById.Find(soldierId);
    if (!soldier || (*soldier)->isNpc || !_tooltipService) {
        return;
    }
    if (pressed) {
        _tooltipService->RequestDisplayAbilitiesToolTip(sender.Owner().RequireComponent<RectTransform>(), soldierId,
                                                        CanvasRenderMode::SCREEN_SPACE_OVERLAY);
    } else {
        _tooltipService->HideInfoToolTip();
    }
}

} // namespace Halberd
