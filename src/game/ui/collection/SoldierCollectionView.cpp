/*
 * Drives the screen that lists the roster as rows of soldier cards, recycled from a scrolling
 * pool. Models and services are fetched first, then the controls are wired, and one frame later
 * the rows are initialised, filled and bound to their signals. Sort buttons and state changes only
 * dispatch events; the cards follow when the session's sorted id list changes and RefreshAll runs.
 * Scrolling refills single rows through RefreshOnReindex, and both paths end in
 * RefreshSoldierTile, which turns a soldier id into the content of one card. Scroll position,
 * sorting mode and filter live in the session model, so they outlast a visit to another state.
 */
#include "game/ui/collection/SoldierCollectionView.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/core/GameParts.h"
#include "framework/extensions/SpriteExtensions.h"
#include "framework/states/StateMachine.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/TrainingCommands.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/tabs/SwitchPanelWidget.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/collection/SoldierCollectionRow.h"
#include "game/ui/collection/SoldierCollectionTileWidget.h"
#include "game/ui/collection/SoldierFilterPopup.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr int PORTRAIT_SUBASSET_INDEX = 1;
// These indexes must equal the values stored in soldierSortingMode (0 for power, 1 for name),
// because CheckViewAcivate hands the stored mode straight to the switch.
constexpr int SORT_BY_POWER_SWITCH = 0;
constexpr int SORT_BY_NAME_SWITCH = 1;
/// Asks only whether the soldier can go up a rank.
constexpr int RANK_UP_UPGRADE_MASK = 1;

// An empty path gives a null sprite and never reaches the fallback loader, so a card without such
// a picture gets an empty one and not the fallback image.
Ref<Sprite> LoadIcon(std::string_view path)
{
    return path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrFallback(path);
}

} // namespace

// The methods below use these members without a null check, so every one of them is declared
// Required.
void SoldierCollectionView::Describe(TypeBuilder<SoldierCollectionView>& type)
{
    type.Field("root", &Self::root).Required();
    type.Field("sortingSwitchWidget", &Self::sortingSwitchWidget).Required();
    type.Field("filterButton", &Self::filterButton).Required();
    type.Field("infiniteScrollBehaviour", &Self::infiniteScrollBehaviour).Required();
    type.Field("doubleTitleHeaderWidget", &Self::doubleTitleHeaderWidget).Required();
}

// Several inventory states fold into one card state: both locked ones give COULD_BE_EQUIPED, while
// owned and craftable give CAN_BE_EQUIPED. Any state without a case of its own, including one
// added to the enum later, shows as FIND.
BasicGearWidget::BasicGearState SoldierCollectionView::ToTileGearState(CraftableItemStateEnum slotState)
{
    using enum CraftableItemStateEnum;
    switch (slotState) {
    case LOCKED:
    case OWNED_BUT_LOCK:
        return BasicGearWidget::BasicGearState::COULD_BE_EQUIPED;
    case OWNED:
    case CAN_CRAFT:
        return BasicGearWidget::BasicGearState::CAN_BE_EQUIPED;
    case EQUIPED:
        return BasicGearWidget::BasicGearState::EQUIPED;
    default:
        return BasicGearWidget::BasicGearState::FIND;
    }
}

// Rounds up so that a partly filled last row still counts: 10 soldiers at 4 tiles per row give
// 2.5, hence 3 rows. Zero or negative input gives 0, which also keeps the division away from a
// zero divisor; TrySetScrollCapacity reads 0 as nothing to set.
int SoldierCollectionView::RowCapacity(int soldierCount, int tilesPerRow)
{
    if (soldierCount <= 0 || tilesPerRow <= 0) {
        return 0;
    }
    return static_cast<int>(std::ceil(static_cast<float>(soldierCount) / static_cast<float>(tilesPerRow)));
}

void SoldierCollectionView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _constantsConfigModel = GetModel<ConstantsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _inventoryService = GetService<InventoryService>();
    _checkSoldierUpgradeService = GetService<CheckSoldierUpgradeService>();
    _kpiTrackingService = GetService<KPITrackingService>();
    // Must stay last, since it already uses the state handler, the session and the deployment
    // model through CheckViewAcivate.
    InitializationComplete();
}

// Detaches every handler bound by this view before it lets go of its sprites, so that no later
// signal calls into a destroyed screen. The null checks cover a teardown that comes before the
// session model or the pool was set.
void SoldierCollectionView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    Global<Screen>().resized.RemoveAll(this);
    if (_playerSessionModel) {
        _playerSessionModel->soldierIdsSorted.UnbindAll(this);
    }
    if (tilePool) {
        tilePool->reindexed.UnbindAll(this);
    }
    // The list holds one entry for each portrait or weapon icon that a fill obtained, so a sprite
    // obtained by three fills is unloaded three times. The atlas references are dropped only after
    // that.
    for (const Ref<Sprite>& sprite : atlasTextureToRelease) {
        Vantor::SpriteExtensions::Unload(sprite.Get());
    }
    atlasTextureToRelease.clear();
    smallPortraitAtlasTexture = nullptr;
    weaponWireframeAtlasTexture = nullptr;
}

void SoldierCollectionView::InitializationComplete()
{
    // Sized once here, because RefreshSoldierTile writes to it by slot index and never resizes it.
    gearStatesTemp.assign(GearsConfigModel::GEAR_SLOT_COUNT, BasicGearWidget::BasicGearState::FIND);
    activateKeyword = "ACTIVATE"_key.ToUpper();

    sortingSwitchWidget->InitSwitchs();
    sortingSwitchWidget->SetSwitch(SORT_BY_POWER_SWITCH, "POWER"_key.GetReadable(true),
                                   {this, &Self::OnSortByPowerButtonClick});
    sortingSwitchWidget->SetSwitch(SORT_BY_NAME_SWITCH, "A_Z"_key.GetReadable(true),
                                   {this, &Self::OnSortByNameButtonClick});

    filterButton->InitButton();
    filterButton->SetState(ButtonStateEnum::NORMAL,
                           {.callback = {this, &Self::OnFilterButtonClick}, .title = "FILTERS"_key.GetReadable(true)});
    filterButton->ChangeState(ButtonStateEnum::NORMAL);

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The handler added above hears only later changes, so the state that is already current has
    // to be applied by hand. The sort and filter events this may send cannot reach RefreshAll
    // before the pool exists, as the sorted list is bound only in InitSoldiersScrollview.
    CheckViewAcivate(StateMachine().CurrentState().Get());

    Dispatch(UpdateSoldiersTrainableStateCommand{});
    tilePool = New<VerticalInfiniteScrollView<SoldierCollectionRow>>(infiniteScrollBehaviour);
    // Owned by the screen, so that a screen closed within the frame leaves no routine behind.
    StartRoutine(InitSoldiersScrollview());
    RefreshHeader();
}

// Prepares and fills the rows one frame after the pool is made. The order matters: InitRow comes
// before the first fill, since a tile needs its setup before it takes content, and the signals are
// bound last, so that neither a scroll nor a new sort fills a row that is not initialised.
Task<> SoldierCollectionView::InitSoldiersScrollview()
{
    co_await NextFrame();
    const Rows rows = tilePool->GetActiveArea();
    for (const auto& [index, row] : rows) {
        row->InitRow({this, &Self::OnSoldierTileClicked}, {this, &Self::OnSoldierTileActivated},
                     {this, &Self::OnSoldierTilePressed}, GearsConfigModel::GEAR_SLOT_COUNT, activateKeyword);
    }
    RefreshRowsInOrder(rows);
    // The first row stands for all of them here: only its number of tiles is read, to work out how
    // many rows the list needs.
    if (!rows.empty()) {
        TrySetScrollCapacity(*rows.front().second);
    }
    tilePool->reindexed.Bind({this, &Self::RefreshOnReindex});
    _playerSessionModel->soldierIdsSorted.Bind({this, &Self::RefreshAll});
    Global<Screen>().resized.Add({this, [this] { StartRoutine(FitRowsToWidth()); }});
}

Task<> SoldierCollectionView::FitRowsToWidth()
{
    // The viewport takes its new width in the layout of the frame that follows the change of the screen.
    co_await NextFrame();
    bool changed = false;
    for (const auto& [index, row] : tilePool->GetActiveArea()) {
        // The call stands on the left of the || on purpose: with changed first, the short circuit
        // would skip every row after the first one that changed.
        changed = row->FitTilesToWidth() || changed;
    }
    // A new number of tiles per row moves the soldier at which each row starts. Row 2 starts at
    // index 8 with 4 tiles but at 10 with 5, so all rows have to be filled again and the capacity
    // recomputed.
    if (changed) {
        RefreshAll();
    }
}

// Saving comes first because CheckViewAcivate may hide the list or start restoring the stored
// position, and the scroll area must be read before either.
void SoldierCollectionView::ApplicationStateChangedHandler(Vantor::StateController* fromState,
                                                           Vantor::StateController& toState)
{
    SaveOrResetValuesIfNeeded(fromState, toState);
    CheckViewAcivate(&toState);
}

// Entering the hub wins over leaving the collection: position and sorting go back to 0 and nothing
// is saved. On the way to any other state, such as a soldier's sheet, the position is kept for the
// return.
void SoldierCollectionView::SaveOrResetValuesIfNeeded(const Vantor::StateController* fromState,
                                                      const Vantor::StateController& toState)
{
    PlayerSessionModel& session = *_playerSessionModel;
    if (toState.Is<HUBState>()) {
        session.soldierScrollPosition = 0;
        session.soldierSortingMode = 0;
        return;
    }
    if (fromState && fromState->Is<SoldierCollectionState>()) {
        // The scroll area's 1 is the top; the stored 0 is.
        session.soldierScrollPosition = 1 - infiniteScrollBehaviour->scroll->VerticalNormalizedPosition();
    }
}

// Shows the list only in the collection state; a null state hides it like any other. On entry the
// sorting, game mode and filter are sent again from the stored values. Only the hub resets the
// game mode and clears the filter, so a detour to another state leaves both as they were.
void SoldierCollectionView::CheckViewAcivate(const Vantor::StateController* state)
{
    PlayerSessionModel& session = *_playerSessionModel;
    if (state && state->Is<SoldierCollectionState>()) {
        root->SetActive(true);
        Dispatch(New<SoldierEvent>(SoldierEvent::MARK_POPUP_AS_READ, 0));
        sortingSwitchWidget->Switch(session.soldierSortingMode);
        // The position is passed by value and thus fixed at this call, before the events below
        // rebuild the list and move the scroll area.
        StartRoutine(RestoreScrollPosition(session.soldierScrollPosition));
        const SoldierSorting sorting = session.soldierSortingMode == 0 ? SoldierSorting::POWER : SoldierSorting::NAME;
        Dispatch(New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, sorting));
        Dispatch(New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, _teamDeploymentModel->CurrentGameMode()));
        Dispatch(New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION,
                                                session.soldierCollectionFilterLayerIds,
                                                session.soldierCollectionFilterLock));
        return;
    }
    root->SetActive(false);
    if (state && state->Is<HUBState>()) {
        _teamDeploymentModel->SetCurrentGameMode(GameMode::CAMPAIGN);
        Dispatch(New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION, std::vector<uint32_t>{},
                                                false));
    }
}

// Turns the stored value back into the scroll area's own scale, the reverse of what
// SaveOrResetValuesIfNeeded does: a stored 0.25 becomes 0.75, a quarter of the way down from the
// top.
Task<> SoldierCollectionView::RestoreScrollPosition(float position)
{
    // The sort and filter of the entry rebuild the list first, and a rebuild scrolls back to the first row.
    co_await NextFrame();
    co_await NextFrame();
    infiniteScrollBehaviour->scroll->SetVerticalNormalizedPosition(1 - position);
}

// Rebuilds the list from its first row after a new sort, a new filter or a change of width.
void SoldierCollectionView::RefreshAll()
{
    // Unbound while the index goes back to 0, otherwise each row that moves would be filled by
    // RefreshOnReindex and then once more by the ordered fill below. It has to be bound again
    // afterwards, or scrolling would leave old soldiers on the recycled rows.
    tilePool->reindexed.UnbindAll(this);
    tilePool->SetIndex(0);
    const Rows rows = tilePool->GetActiveArea();
    RefreshRowsInOrder(rows);
    if (!rows.empty()) {
        TrySetScrollCapacity(*rows.front().second);
    }
    tilePool->reindexed.Bind({this, &Self::RefreshOnReindex});
    RefreshHeader();
}

void SoldierCollectionView::RefreshRowsInOrder(const Rows& rows)
{
    const auto fill = [this](SoldierCollectionTileWidget& tile, int dataIndex) { FillTile(tile, dataIndex); };
    SoldierCollectionRow::FillInOrder(rows, Count(_playerSessionModel->SortedSoldierIds()), fill);
}

// Reads the sorted list without a bounds check, so dataIndex must lie below its size; that size is
// handed over along with this callback in both places that use it.
void SoldierCollectionView::FillTile(SoldierCollectionTileWidget& tile, int dataIndex)
{
    RefreshSoldierTile(_playerSessionModel->SortedSoldierIds()[dataIndex], dataIndex, tile);
}

// Fills one recycled row for its new place in the list. Its first soldier is the row index times
// the tiles per row, so row 3 with 4 tiles starts at index 12. Negative indexes are places above
// the list and have no soldier to show.
void SoldierCollectionView::RefreshOnReindex(SoldierCollectionRow& row, int rowIndex)
{
    if (rowIndex < 0) {
        return;
    }
    int dataIndex = rowIndex * Count(row.Tiles());
    const auto fill = [this](SoldierCollectionTileWidget& tile, int index) { FillTile(tile, index); };
    row.FillTiles(Count(_playerSessionModel->SortedSoldierIds()), dataIndex, fill);
}

void SoldierCollectionView::TrySetScrollCapacity(const SoldierCollectionRow& row)
{
    const int capacity = RowCapacity(Count(_playerSessionModel->SortedSoldierIds()), Count(row.Tiles()));
    if (capacity > 0) {
        tilePool->SetCapacity(capacity);
    }
}

// Gathers everything one card shows from progression, configuration and inventory. The id must
// have both a progression and a config, as both are dereferenced unchecked; tokens, gear slots,
// weapons and team bonuses may be absent and have their own defaults.
void SoldierCollectionView::RefreshSoldierTile(uint32_t soldierId, int dataIndex, SoldierCollectionTileWidget& tile)
{
    const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    const SoldierConfig& soldier = *_soldiersConfigModel->GetSoldierConfigById(soldierId);
    const TierConfig& tier = _soldiersConfigModel->tiersById.At(soldier.tierId);

    const std::vector<GearSlotConfig>* slots =
        soldier.soldierGearLevelToSoldierGearSlotConfig.Find(progression.gearLevel);
    // Every slot is written on each call because the buffer is shared by all cards; a skipped slot
    // would show the previous soldier's state. When the gear level is not configured, or lists
    // fewer slots than this, the remaining ones become FIND.
    for (int slot = 0; slot < GearsConfigModel::GEAR_SLOT_COUNT; ++slot) {
        const bool known = slots && slot < Count(*slots);
        gearStatesTemp[slot] =
            known ? ToTileGearState(_inventoryService->GetSlotStatForSoldierId((*slots)[slot], soldierId))
                  : BasicGearWidget::BasicGearState::FIND;
    }

    const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(soldierId);
    const int ownedTokens = tokenId ? _playerProgressionModel->GetItemQuantity(*tokenId) : 0;
    const int tokenCost =
        SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, progression, GameMode::CAMPAIGN);
    // A soldier who is not unlocked is shown at the rank its tier starts with, not at the one in
    // its progression.
    const int rank = progression.unlocked ? progression.rank : tier.startRank;

    const float rankMax = _constantsConfigModel->constantsById.At(ConstantsIdHelper::SOLDIER_RANK_MAX);
    const bool isMaxRank = rankMax <= static_cast<float>(progression.rank);
    // The defaults are those of the top rank: a full gauge and a fixed label. Below it, 30 tokens
    // towards a cost of 40 give the text from both numbers and a gauge of 0.75. A cost of 0 counts
    // as complete, which also avoids dividing by zero.
    ReadableText tokenText = "MAX_RANK"_key.GetReadable(true);
    float completion = 1;
    if (!isMaxRank) {
        tokenText = StringFormatHelper::GetFractionFormat(std::to_string(ownedTokens), std::to_string(tokenCost));
        completion = tokenCost > 0 ? static_cast<float>(ownedTokens) / static_cast<float>(tokenCost) : 1;
    }

    // A soldier the player lacks shows the first weapon of its ordered list, or id 0 if there is
    // none; an owned one shows the selected weapon.
    const std::vector<uint32_t>* weapons = _itemsConfigModel->orderedWeaponIdsBySoldierId.Find(soldierId);
    uint32_t weaponId = weapons && !weapons->empty() ? weapons->front() : 0;
    bool newWeapon = false;
    if (_playerProgressionModel->HasSoldier(soldierId)) {
        weaponId = progression.selectedWeaponId;
        const int selected = weapons ? IndexOf(*weapons, weaponId) : -1;
        // Only the weapon right after the selected one can raise the flag. With weapons 11, 12, 13
        // and 12 selected, 13 is tested; with 13 selected, or a selection not in the list, the
        // flag stays false.
        if (selected >= 0 && selected + 1 < Count(*weapons)) {
            const uint32_t nextWeapon = (*weapons)[selected + 1];
            newWeapon = _inventoryService->GetWeaponState(soldierId, nextWeapon) == CraftableItemStateEnum::CAN_CRAFT;
        }
    }
    const Ref<ItemConfig>* weaponItem = _itemsConfigModel->itemsById.Find(weaponId);
    // Null when the id has no item or the item is not a weapon. The card then gets no weapon icon
    // and the colour of tier 0.
    const auto* weapon = weaponItem ? dynamic_cast<const WeaponItemConfig*>(weaponItem->Get()) : nullptr;

    std::string powerText = StringFormatHelper::ToThousandSeparatorFormat(progression.power);
    // For a soldier not unlocked, a label replaces the power. It turns on the same threshold of 1
    // at which the tile takes its ready to activate look, so the two must change together.
    if (!progression.unlocked) {
        powerText = completion >= 1 ? "TAG_NEW"_key.ToUpper() : "FIND"_key.ToUpper();
    }

    const Ref<Sprite> portrait = Assets().LoadSubassetByIndex<Sprite>(soldier.portrait, PORTRAIT_SUBASSET_INDEX,
                                                                      AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    const Ref<Sprite> weaponIcon = weapon ? LoadIcon(weapon->smallIconPath) : nullptr;
    // Of the sprites loaded for a card, just these two are listed for unloading in
    // OnCustomDestroy.
    KeepForRelease(portrait, smallPortraitAtlasTexture);
    KeepForRelease(weaponIcon, weaponWireframeAtlasTexture);
    const Ref<ItemConfig>* tokenItem = tokenId ? _itemsConfigModel->itemsById.Find(*tokenId) : nullptr;
    const Ref<TeamBonusConfig> factionBonus =
        SoldierConfigHelper::GetTeamBonusConfig(soldier, *_soldiersConfigModel, TeamBonusType::FACTION);
    const Ref<TeamBonusConfig> traitBonus =
        SoldierConfigHelper::GetTeamBonusConfig(soldier, *_soldiersConfigModel, TeamBonusType::TRAIT);

    tile.SetSoldierTile({
        .index = dataIndex,
        .soldierID = soldierId,
        .isUnlocked = progression.unlocked,
        .newWeapon = newWeapon,
        .name = soldier.FirstName(true),
        .firstName = soldier.SecondName(true),
        .weaponName = weaponItem ? Localization::Get((*weaponItem)->name, true) : std::string(),
        .soldierLevel = Unicode::ToUpper("LABEL_LEVEL"_key.Get() + " " + std::to_string(progression.soldierLevel)),
        .gearGrade = Unicode::ToUpper(StringFormatHelper::ToRoman(progression.gearLevel + 1)),
        .tokenCount = tokenText,
        .powerText = powerText,
        .rank = rank,
        .isMaxRank = isMaxRank,
        .rankCompletion = completion,
        .weaponTierColor = CustomColorHelper::GetRarityColor(weapon ? weapon->tier : 0),
        .portrait = portrait,
        .weaponIcon = weaponIcon,
        .factionIcon = LoadIcon(_soldiersConfigModel->GetSoldierFaction(soldierId).icon),
        .roleIcon = LoadIcon(_soldiersConfigModel->GetSoldierSubRole(soldierId).icon),
        .gearStates = gearStatesTemp,
        .tokenIcon = tokenItem ? LoadIcon((*tokenItem)->iconPath) : nullptr,
        .bonusFactionIcon = factionBonus ? LoadIcon(factionBonus->iconPath) : nullptr,
        .bonusTraitIcon = traitBonus ? LoadIcon(traitBonus->iconPath) : nullptr,
    });

    // The card may have shown another soldier before, so the badge is set on every fill, to false
    // as well as to true.
    BadgeNotificationWidget& badge = tile.BadgeNotification();
    badge.Init(_badgeNotificationModel, std::string());
    badge.Display(
        _checkSoldierUpgradeService->IsSoldierUpgradable(soldierId, RANK_UP_UPGRADE_MASK, GameMode::CAMPAIGN));
}

// Null sprites are ignored, so callers need not check an icon that may be missing. The atlas is
// taken from the first sprite only and then held until the view is destroyed, while the sprite
// itself is listed at every call, duplicates included.
void SoldierCollectionView::KeepForRelease(const Ref<Sprite>& sprite, Ref<Texture>& atlas)
{
    if (!sprite) {
        return;
    }
    if (!atlas) {
        atlas = &sprite->SourceTexture();
    }
    atlasTextureToRelease.push_back(sprite);
}

// The counts come from the session's unlocked and full lists, not from the sorted list behind the
// cards; 12 unlocked out of 40 reads 12/40.
void SoldierCollectionView::RefreshHeader()
{
    const PlayerSessionModel& session = *_playerSessionModel;
    doubleTitleHeaderWidget->SetHeader(
        "TITLE_COLLECTION"_key.GetReadable(true),
        fmt::format("{0}/{1}", Count(session.unlockedSoldiers), Count(session.allSoldiers)));
}

// Stores the mode so that the next entry into the collection can restore it, then asks for the
// sort. No row is touched here; the cards change once the sorted list does.
void SoldierCollectionView::OnSortByPowerButtonClick(int)
{
    _playerSessionModel->soldierSortingMode = 0;
    Dispatch(New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::POWER));
}

void SoldierCollectionView::OnSortByNameButtonClick(int)
{
    _playerSessionModel->soldierSortingMode = 1;
    Dispatch(New<SortPlayerSoldiersEvent>(SortPlayerSoldiersEvent::SORT_COLLECTION, SoldierSorting::NAME));
}

void SoldierCollectionView::OnFilterButtonClick(int)
{
    SoldierFilterPopup::Open();
}

void SoldierCollectionView::OnSoldierTileClicked(SoldierCollectionTileWidget&, uint32_t soldierId)
{
    // Started before the selection and the state change, so that the measured time covers both.
    _kpiTrackingService->StartMeasuring(SOLDIER_SHEET_MEASURE);
    Dispatch(New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
    StateMachine().ChangeState<SoldierSheetState>(New<SoldierSheetStateContext>(soldierId));
}

void SoldierCollectionView::OnSoldierTileActivated(SoldierCollectionTileWidget&, uint32_t soldierId)
{
    const SoldierConfig& soldier = *_soldiersConfigModel->GetSoldierConfigById(soldierId);
    const TierConfig& tier = _soldiersConfigModel->tiersById.At(soldier.tierId);
    // The activation price is the tier's entry for its starting rank: a tier that starts at rank 3
    // reads entry 3.
    const int price = tier.currency.at(tier.startRank);
    // As with a plain click on a card, the selection is announced before the state changes, so
    // listeners have heard of the soldier by the time the next state starts.
    Dispatch(New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
    if (_playerProgressionModel->CanAfford(ItemIdHelper::CASH, price)) {
        StateMachine().ChangeState<SoldierSheetState>(New<SoldierSheetStateContext>(soldierId));
    } else {
        StateMachine().ChangeState<SoldierSheetActivatePopupState>(New<SoldierSheetStateContext>(soldierId));
    }
}

} // namespace Halberd
