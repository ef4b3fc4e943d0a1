/*
 * Runs the screen where a soldier's weapon is viewed, crafted and equipped. Entering
 * WeaponChangeState shows the root and binds to the session's current weapon; leaving it undoes
 * both. A tap on a tile only sends a WeaponEvent, and the screen redraws when currentWeaponChanged
 * reaches WeaponSelectedHandler, which stores the weapon's configuration and state for the refresh
 * methods to read. Equipping and crafting go out as network events in the same way, and
 * soldierWeaponChanged brings their result back. Tiles, the selected index and clicks all count
 * positions in OrderedWeapons.
 */
#include "game/ui/weapons/WeaponChangeView.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/data/weapons/WeaponFamilyConfig.h"
#include "game/data/weapons/WeaponsConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/PowerHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/decoration/graphics/UILineRenderer.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/collection/GearWidgets.h"
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"
#include "game/ui/weapons/WeaponTileWidgets.h"

#include <algorithm>
#include <cmath>

namespace Halberd {

using namespace CustomColorHelper;

namespace {

constexpr int QUANTITY_GOAL = 16;
constexpr float FLOATING_TEXT_SECONDS = 1;

Ref<Sprite> LoadIcon(const std::string& path)
{
    // No path means no picture at all; the fallback image is for a path that fails to load.
    return path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrFallback(path);
}

/// Rounded half to even, at that many decimals.
float RoundedDifference(float difference, int decimals)
{
    // With 2 decimals the scale is 100: 0.125 becomes 12.5, rounds to the even 12 and returns as
    // 0.12.
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    return std::nearbyint(difference * scale) / scale;
}

} // namespace

void WeaponChangeView::Describe(TypeBuilder<WeaponChangeView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("headerWidget", &Self::_headerWidget).Required();
    type.Field("weaponName", &Self::_weaponName).Required();
    type.Field("weaponFamily", &Self::_weaponFamily).Required();
    type.Field("weaponTierName", &Self::_weaponTierName).Required();
    type.Field("warningMessage", &Self::_warningMessage).Required();
    type.Field("weaponStateFeedback", &Self::_weaponStateFeedback).Required();
    type.Field("fireTypeName", &Self::_fireTypeName).Required();
    type.Field("fireTypeIcon", &Self::_fireTypeIcon).Required();
    type.Field("equipButton", &Self::_equipButton).Required();
    type.Field("weaponTilePool", &Self::_weaponTilePool).Required();
    type.Field("materialsPanel", &Self::_materialsPanel).Required();
    type.Field("materialsParent", &Self::_materialsParent).Required();
    type.Field("materialTemplate", &Self::_materialTemplate).Required();
    type.Field("linksParent", &Self::_linksParent).Required();
    type.Field("linkTemplate", &Self::_linkTemplate).Required();
    type.Field("weaponStas", &Self::_weaponStas).Required();
}

// Prepares everything that a refresh uses before it looks at the current state, because
// CheckViewActivate may draw the whole screen at once.
void WeaponChangeView::OnCustomTesselReady()
{
    _inventoryService = GetTesselService<InventoryService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _weaponsConfigModel = GetModel<WeaponsConfigModel>();
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _playerProgressionModel->soldierWeaponChanged.Bind({this, &Self::WeaponEquipedHandler});
    _playerProgressionModel->selectedSoldierChanged.Bind({this, &Self::OnSoldierChangedHandler});

    _weaponTilePool->Init();
    _warningMessage->SetColor(ALERT_RED);
    _equipButton->InitButton();
    // This state has no callback, so a tap on the disabled button calls nothing here.
    // OnCTAButtonClicked relies on that while a request is under way.
    _equipButton->SetState(ButtonStateEnum::DISABLED, {.title = "GEAR_EQUIPPED"_key.GetReadable(true)});
    _equipButton->SetState(ButtonStateEnum::LOCK,
                           {.callback = {this, &Self::OnLockButtonClicked}, .title = "LOCKED"_key.GetReadable(true)});
    // Serves for both equipping and crafting. The craft title is just the first one; RefreshButton
    // sets the title that fits.
    _equipButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnCTAButtonClicked},
                                                             .title = "CRAFT_BUTTON"_key.GetReadable(true)});

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The state may have been entered before this view was ready, and no change would be reported
    // for it then.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void WeaponChangeView::OnCustomDestroy()
{
    // The models are null if the view is destroyed before it became ready.
    if (_playerProgressionModel) {
        _playerProgressionModel->soldierWeaponChanged.UnbindAll(this);
        _playerProgressionModel->selectedSoldierChanged.UnbindAll(this);
    }
    if (_playerSessionModel) {
        _playerSessionModel->currentWeaponChanged.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
}

// Called for the current state at setup and on changes of state. Any state but WeaponChangeState,
// or none, hides the screen and drops its material tiles.
void WeaponChangeView::CheckViewActivate(StateController* state)
{
    if (state && state->Is<WeaponChangeState>()) {
        _root->SetActive(true);
        _currentSoldierConfig = _soldiersConfigModel->soldiersById.At(_playerSessionModel->SelectedSoldierConfig()->id);
        // The flag keeps a second entry without a leave between from binding the handler twice.
        if (!_isWeaponChangeBound) {
            _playerSessionModel->currentWeaponChanged.Bind({this, &Self::WeaponSelectedHandler});
            _isWeaponChangeBound = true;
        }
        // A weapon chosen for another soldier, or none yet: the soldier's own is chosen, and the screen follows.
        const std::vector<uint32_t>& weapons = OrderedWeapons();
        if (std::ranges::find(weapons, _playerSessionModel->currentWeaponId) == weapons.end()) {
            OnSoldierChangedHandler(_currentSoldierConfig->id);
            // Nothing is drawn yet: SelectWeapon sends its event on the next frame, and the
            // refresh follows from currentWeaponChanged.
            return;
        }
        WeaponSelectedHandler();
        return;
    }
    _root->SetActive(false);
    // Handler and flag go together, or the next entry would not bind again. While the screen is
    // hidden, a change of weapon redraws nothing.
    _playerSessionModel->currentWeaponChanged.UnbindAll(this);
    _isWeaponChangeBound = false;
    DestroyMaterials();
}

void WeaponChangeView::DestroyMaterials()
{
    // Tiles that are already gone have empty handles and are passed over.
    for (auto tile = _materials.rbegin(); tile != _materials.rend(); ++tile) {
        if (*tile) {
            (*tile)->Owner().Destroy();
        }
    }
    // Both lists are cleared together, since one index stands for a tile and its material id.
    _materials.clear();
    _materialsIdList.clear();
    for (const Handle<UILineRenderer>& link : _links) {
        if (link) {
            link->Owner().Destroy();
        }
    }
    _links.clear();
}

// Takes the weapon at the session's index in the current soldier's list. The index must belong to
// that list: at() throws when it lies outside, and an item that is no weapon throws in the cast.
void WeaponChangeView::WeaponSelectedHandler()
{
    const std::vector<uint32_t>& weapons = OrderedWeapons();
    const uint32_t weaponId = weapons.at(_playerSessionModel->currentWeaponIndex);
    _currentWeaponItemConfig = &CastOrThrow<WeaponItemConfig>(*_itemsConfigModel->itemsById.At(weaponId));
    // Must be up to date before RefreshAll, because the button, the materials, the colors and the
    // warning are all chosen by it.
    _currentWeaponState = _inventoryService->GetWeaponState(_currentSoldierConfig->id, weaponId);
    RefreshAll();
}

void WeaponChangeView::RefreshAll()
{
    RefreshSoldierHeader();
    RefreshWeaponTiles();
    RefreshWeaponData();
    RefreshButton();
    RefreshMaterials();
    RefreshWeaponState();
    RefreshWeaponStats();
}

void WeaponChangeView::RefreshSoldierHeader()
{
    const uint32_t soldierId = _currentSoldierConfig->id;
    const SoldierLayerConfig& subRole = _soldiersConfigModel->GetSoldierSubRole(soldierId);
    _headerWidget->SetHeader(Unicode::ToUpper(_currentSoldierConfig->FullName()),
                             Localization::GetReadable(subRole.name, true),
                             Localization::GetReadable(_soldiersConfigModel->GetSoldierExpertise(soldierId).name, true),
                             LoadIcon(_soldiersConfigModel->GetSoldierFaction(soldierId).icon), LoadIcon(subRole.icon));
}

void WeaponChangeView::RefreshWeaponTiles()
{
    const std::vector<uint32_t>& weapons = OrderedWeapons();
    // The soldier's damage is the same for every tile, so it is looked up once; the weapon makes
    // the difference in the DPS.
    const float damage = SoldierDamage();
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        const auto* item = &CastOrThrow<WeaponItemConfig>(*_itemsConfigModel->itemsById.At(weapons[i]));
        // Each listed weapon needs an entry in the soldier's own weapons, which hold the stats,
        // while the item holds the name, icon and tier.
        const WeaponConfig& weapon = *_currentSoldierConfig->idToWeapons.At(item->id);
        // The tile is asked for by its place in the ordered list, and OnWeaponTileClicked reads
        // the same list with the index it receives.
        WeaponTileWidget& tile = _weaponTilePool->GetTile(i, {.onClicked = {this, &Self::OnWeaponTileClicked}});
        tile.SetWeaponTile(Localization::GetReadable(item->name), LoadIcon(item->iconPath),
                           _inventoryService->GetWeaponState(_currentSoldierConfig->id, item->id), item->tier,
                           i == _playerSessionModel->currentWeaponIndex,
                           StringFormatHelper::ToStatFormat(PowerHelper::GetDPS(damage, weapon), false, 0));
    }
    _weaponTilePool->EndOfRefresh(static_cast<int>(_currentSoldierConfig->idToWeapons.Size()));
}

// Fills in the name, family, tier and fire type of the selected weapon. An owned or equipped
// weapon is written in white, any other in the locked blue.
void WeaponChangeView::RefreshWeaponData()
{
    const bool isOwned =
        _currentWeaponState == CraftableItemStateEnum::OWNED || _currentWeaponState == CraftableItemStateEnum::EQUIPED;
    const Color color = isOwned ? PUR_WHITE : LOCKED_BLUE_01;
    const WeaponItemConfig& item = *_currentWeaponItemConfig;
    _weaponName->SetText(Localization::GetReadable(item.name));
    _weaponName->SetColor(color);
    _weaponFamily->SetText(Localization::GetReadable(_itemsConfigModel->GetWeaponFamily(item).name));
    _weaponTierName->SetText(std::to_string(item.tier));
    const Ref<WeaponConfig>* weapon = _currentSoldierConfig->idToWeapons.Find(item.id);
    const WeaponFireTypeConfig* fireType =
        weapon ? _weaponsConfigModel->weaponFiretypeById.Find((*weapon)->fireTypeId) : nullptr;
    if (!fireType) {
        return;
    }
    _fireTypeIcon->SetSprite(LoadIcon(fireType->icon));
    _fireTypeIcon->SetColor(color);
    _fireTypeName->SetText(Localization::GetReadable(fireType->name, true));
    _fireTypeName->SetColor(color);
}

// Maps the weapon's state to one of the three button states set up in OnCustomTesselReady.
void WeaponChangeView::RefreshButton()
{
    switch (_currentWeaponState) {
    case CraftableItemStateEnum::LOCKED:
    // Too few materials lock the button just as a locked weapon does; OnLockButtonClicked tells
    // the two apart to explain why.
    case CraftableItemStateEnum::FIND:
        _equipButton->ChangeState(ButtonStateEnum::LOCK);
        return;
    case CraftableItemStateEnum::OWNED:
        _equipButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
        // Equipping and crafting share one button state, so each sets its own title after the
        // change and does not depend on the one left by the weapon before.
        _equipButton->RefreshTitle("EQUIP"_key.GetReadable(true));
        return;
    case CraftableItemStateEnum::EQUIPED:
        _equipButton->ChangeState(ButtonStateEnum::DISABLED);
        return;
    case CraftableItemStateEnum::CAN_CRAFT:
        _equipButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
        _equipButton->RefreshTitle("CRAFT_BUTTON"_key.GetReadable(true));
        return;
    default:
        return;
    }
}

// Shows either the owned or selected label, or the crafting cost as a row of linked tiles. Tiles
// are reused from weapon to weapon and created just when there are too few.
void WeaponChangeView::RefreshMaterials()
{
    if (_currentWeaponState == CraftableItemStateEnum::OWNED ||
        _currentWeaponState == CraftableItemStateEnum::EQUIPED) {
        const bool isOwned = _currentWeaponState == CraftableItemStateEnum::OWNED;
        _weaponStateFeedback->Owner().SetActive(true);
        _weaponStateFeedback->SetText(isOwned ? "WEAPON_OWNED"_key.GetReadable(true)
                                              : "WEAPON_SELECTED"_key.GetReadable(true));
        _materialsPanel->SetActive(false);
        _linksParent->SetActive(false);
        return;
    }
    _weaponStateFeedback->Owner().SetActive(false);
    _materialsPanel->SetActive(true);
    bool isAllAffordable = true;
    int count = 0;
    for (const auto& [materialId, cost] : _currentWeaponItemConfig->materialCostByMaterialId) {
        const bool isAffordable = _playerProgressionModel->CanAfford(materialId, cost);
        // One material in short supply is enough to turn all the links grey.
        isAllAffordable = isAllAffordable && isAffordable;
        // A material without configuration still gets its tile: the empty path makes LoadIcon
        // return null, and the cost is shown without a picture.
        const Ref<ItemConfig> material = _itemsConfigModel->itemsById.GetOr(materialId, nullptr);
        CraftItemTileWidget& tile = GetMaterialTile(count);
        tile.Owner().SetActive(true);
        tile.SetItemTile(LoadIcon(material ? material->iconPath : std::string()),
                         _playerProgressionModel->GetItemQuantity(materialId), cost, materialId, QUANTITY_GOAL,
                         isAffordable ? CraftableItemStateEnum::OWNED : CraftableItemStateEnum::FIND, false);
        // GetMaterialTile has made sure that this slot exists. A reused tile takes on its new
        // material here.
        _materialsIdList[count] = materialId;
        ++count;
    }
    // Tiles left over from a costlier weapon are hidden, not destroyed. With 3 tiles and 2
    // materials, the tile at index 2 is switched off.
    for (int i = count; i < static_cast<int>(_materials.size()); ++i) {
        _materials[i]->Owner().SetActive(false);
    }
    const Color linkColor = isAllAffordable ? PUR_WHITE : DISABLE_GREY;
    // A link joins two neighbors, so a single material has none.
    _linksParent->SetActive(count >= 2);
    if (count >= 2) {
        StartRoutine(RefreshMaterialLink(linkColor, count));
    }
}

// Returns the tile at the index, creating it if it is the next one. Just one is added for a call,
// so indices must be asked for in order from 0, as RefreshMaterials does.
CraftItemTileWidget& WeaponChangeView::GetMaterialTile(int index)
{
    if (index < static_cast<int>(_materials.size())) {
        return *_materials[index];
    }
    SceneObject& object = Instantiate(*_materialTemplate, _materialsParent.Get());
    CraftItemTileWidget& tile = object.RequireComponent<CraftItemTileWidget>();
    tile.Init(index);
    if (AbstractButton* button = object.GetComponentInChildren<AbstractButton>()) {
        // The handler keeps the index and not the material, whose id is read at the click, because
        // the tile may show another material by then.
        button->onClick.Add({this, [this, index](int) { OnMaterialTileClicked(index); }});
    }
    _materials.emplace_back(&tile);
    // Holds the place until RefreshMaterials writes the real id, and keeps this list as long as
    // _materials.
    _materialsIdList.push_back(0);
    return tile;
}

/// The tiles have their final places once the frame's layout is done.
Task<> WeaponChangeView::RefreshMaterialLink(Color linkColor, int numberOfMaterials)
{
    co_await EndOfFrame();
    // There is one link fewer than there are tiles: 3 tiles take link 0 from tile 0 to 1 and link
    // 1 from tile 1 to 2.
    for (int i = 0; i + 1 < numberOfMaterials; ++i) {
        UILineRenderer& link = GetLink(i);
        link.Connect(RectTransform::Of(_materials.at(i)->Owner()), UILineRenderer::RIGHT,
                     RectTransform::Of(_materials.at(i + 1)->Owner()), UILineRenderer::LEFT, PathType::LINEAR);
        link.SetColor(linkColor);
        link.Owner().SetActive(true);
    }
    // Starts at the first unused link. For 2 materials that is index 1, so a link left from a
    // longer row is hidden.
    for (int i = numberOfMaterials - 1; i < static_cast<int>(_links.size()); ++i) {
        _links[i]->Owner().SetActive(false);
    }
}

UILineRenderer& WeaponChangeView::GetLink(int index)
{
    // Adds links until the index exists, then keeps them for later weapons; DestroyMaterials
    // removes them when the screen is left.
    while (static_cast<int>(_links.size()) <= index) {
        SceneObject& line = Instantiate(*_linkTemplate, _linksParent.Get());
        _links.emplace_back(&line.RequireComponent<UILineRenderer>());
    }
    return *_links[index];
}

// Shows the warning for a locked weapon only. Its text depends on whether the soldier is still
// locked as well, in which case it speaks of the soldier.
void WeaponChangeView::RefreshWeaponState()
{
    const bool isLocked = _currentWeaponState == CraftableItemStateEnum::LOCKED;
    _warningMessage->Owner().SetActive(isLocked);
    if (isLocked) {
        _warningMessage->SetText(IsSoldierUnlocked() ? "WEAPON_LOCK_WARNING"_key.GetReadable(true)
                                                     : "WEAPON_LOCK_WARNING_SOLDIER"_key.GetReadable(true));
    }
}

// Compares the selected weapon with the equipped one, line by line. The soldier must have a
// progression entry and the weapon a place among the soldier's weapons, as both are looked up with
// At.
void WeaponChangeView::RefreshWeaponStats()
{
    const WeaponConfig& shown = *_currentSoldierConfig->idToWeapons.At(_currentWeaponItemConfig->id);
    const SoldierProgression& soldier =
        *_playerProgressionModel->soldierIdToSoldierProgression.At(_currentSoldierConfig->id);
    const Ref<WeaponConfig>* equipped = _currentSoldierConfig->idToWeapons.Find(soldier.selectedWeaponId);
    // A locked soldier, or one whose selected weapon is not among its own, has nothing to compare
    // with. The weapon is then measured against itself, and every difference is 0.
    const WeaponConfig& compared = soldier.unlocked && equipped ? **equipped : shown;
    const float damage = SoldierDamage();

    struct Row
    {
        float value;
        float comparedValue;
        bool isPercentage;
        int decimals;
        std::string suffix;
        const char* nameKey;
        // True for the rows where a smaller number is better: the time per shot and the reload.
        bool reductionIsPositive;
    };
    // Durations carry the language's own unit, with the space that the language puts before it.
    const std::string seconds = "UNIT_SECOND"_key.Get();
    // The order of the rows decides which entry of _weaponStas shows them.
    const std::array<Row, STAT_LINE_COUNT> rows{{
        {PowerHelper::GetDPS(damage, shown), PowerHelper::GetDPS(damage, compared), false, 0, "", "WEAPON_DPS", false},
        {shown.accuracy, compared.accuracy, true, 0, "", "WEAPON_STAT_DEFINE_NAME_WS_ACC", false},
        {shown.criticalPower, compared.criticalPower, true, 0, "", "WEAPON_STAT_DEFINE_NAME_WS_CRIT_POWER", false},
        {shown.criticalChance, compared.criticalChance, true, 0, "", "WEAPON_STAT_DEFINE_NAME_WS_CRIT_CHANCE", false},
        {shown.armorPenetration, compared.armorPenetration, true, 0, "", "WEAPON_STAT_DEFINE_NAME_WS_ARMOR_PEN", false},
        {PowerHelper::GetTimePerShot(shown), PowerHelper::GetTimePerShot(compared), false, 2, seconds,
         "WEAPON_TIME_PER_SHOT", true},
        {shown.reloadDuration, compared.reloadDuration, false, 2, seconds, "WEAPON_STAT_DEFINE_NAME_WS_RELOAD", true},
        {static_cast<float>(shown.magazineSize), static_cast<float>(compared.magazineSize), false, 0, "",
         "WEAPON_STAT_DEFINE_NAME_WS_AMMO", false},
    }};
    // Stops at the shorter of the two lists, so a screen with fewer lines drops the last rows.
    for (size_t line = 0; line < rows.size() && line < _weaponStas.size(); ++line) {
        const Row& row = rows[line];
        // Above 0 when the shown weapon has the larger number. Accuracy 0.75 against 0.5 gives
        // 0.25, which becomes 25 points in shownDifference; a reload of 1.5 against 2 gives -0.5.
        const float difference = row.value - row.comparedValue;
        // A percentage counts in whole points.
        const float shownDifference =
            row.isPercentage ? RoundedDifference(difference * 100, 0) : RoundedDifference(difference, row.decimals);
        const ReadableText name = Localization::GetReadable(row.nameKey);
        // The rounded number goes along with the text, so a difference too small to be seen counts
        // as 0: 0.004 in a percentage row is 0.4 points and rounds to 0.
        _weaponStas[line]->SetStatLine(
            StringFormatHelper::ToStatFormat(row.value, row.isPercentage, row.decimals) + row.suffix,
            StringFormatHelper::ToStatFormat(difference, row.isPercentage, row.decimals) + row.suffix, shownDifference,
            TextRecipe::InCapitals(name, Unicode::ToUpper(name.text)), row.reductionIsPositive);
    }
}

// Sends the request that fits the weapon's state, to equip or to craft. The view changes no
// progression itself; WeaponEquipedHandler brings the button up to date when soldierWeaponChanged
// comes.
void WeaponChangeView::OnCTAButtonClicked(int)
{
    // Comes before the request goes out, so that a second tap does not send it again.
    _equipButton->ChangeState(ButtonStateEnum::DISABLED);
    const uint32_t soldierId = _currentSoldierConfig->id;
    const uint32_t weaponId = _currentWeaponItemConfig->id;
    if (_currentWeaponState == CraftableItemStateEnum::OWNED) {
        // Dummy soldiers have an equip event of their own.
        if (SoldierConfigHelper::IsDummyConfig(soldierId)) {
            Dispatch(
                New<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::EQUIP_DUMMY_WEAPON, soldierId, weaponId));
        } else {
            Dispatch(New<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::EQUIP_WEAPON, soldierId, weaponId));
        }
    } else if (_currentWeaponState == CraftableItemStateEnum::CAN_CRAFT) {
        Dispatch(New<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::UNLOCK_WEAPON, soldierId, weaponId,
                                                &_equipButton->Owner()));
        GameAccessor::Dispatch(SendSingleEventCommand{.eventName = "EvAnimUnlockWeapon", .isDelayed = true});
        // The weapon takes its owned colors right away. WeaponEquipedHandler does not call
        // RefreshWeaponData, so they would otherwise stay blue until the next full refresh.
        _fireTypeName->SetColor(PUR_WHITE);
        _weaponName->SetColor(PUR_WHITE);
        _fireTypeIcon->SetColor(PUR_WHITE);
    }
}

// Explains the lock in a floating text over the button: missing materials when the weapon could be
// crafted with them, or else the same reason that RefreshWeaponState shows.
void WeaponChangeView::OnLockButtonClicked(int)
{
    std::string text;
    if (_currentWeaponState == CraftableItemStateEnum::FIND) {
        text = "FLOATING_NOT_ENOUGH_ITEMS"_key.ToUpper();
    } else {
        text = IsSoldierUnlocked() ? "WEAPON_LOCK_WARNING"_key.ToUpper() : "WEAPON_LOCK_WARNING_SOLDIER"_key.ToUpper();
    }
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_equipButton->Owner(), .text = std::move(text), .duration = FLOATING_TEXT_SECONDS});
}

void WeaponChangeView::OnMaterialTileClicked(int index)
{
    // The list holds the ids of the weapon now on screen, so the search opens for the material
    // that the tile shows at this moment.
    _stateProxyService->ChangeState<FindItemState>(
        {.stateData = New<FindItemStateContext>(_materialsIdList.at(index))});
}

void WeaponChangeView::OnWeaponTileClicked(int index)
{
    // Only asks for the selection. The highlighted tile moves when the session's weapon has
    // changed and the tiles are drawn again.
    Dispatch(New<WeaponEvent>(WeaponEvent::SELECT_WEAPON, OrderedWeapons().at(index)));
}

// Redraws what depends on ownership after the soldier's weapon has changed. The argument is not
// needed, since the state is read again for the weapon on screen.
void WeaponChangeView::WeaponEquipedHandler(uint32_t)
{
    // The binding lasts as long as the view, so the signal can also come while the screen is
    // hidden or before a first weapon was selected.
    if (!_currentSoldierConfig || !_currentWeaponItemConfig || !_root->IsActiveSelf()) {
        return;
    }
    // Read before the refreshes below, which choose by the stored state.
    _currentWeaponState = _inventoryService->GetWeaponState(_currentSoldierConfig->id, _currentWeaponItemConfig->id);
    RefreshWeaponTiles();
    RefreshWeaponState();
    RefreshMaterials();
    RefreshButton();
    RefreshWeaponStats();
}

// Chooses the weapon to show for a soldier: the equipped one, or the first in the list if none is.
// CheckViewActivate uses it too, when the session's weapon is not one of the soldier's.
void WeaponChangeView::OnSoldierChangedHandler(uint32_t soldierId)
{
    _currentSoldierConfig = _soldiersConfigModel->soldiersById.At(soldierId);
    const std::vector<uint32_t>& weapons = OrderedWeapons();
    // Without weapons there is nothing to select, and front() must not be called on an empty list.
    if (weapons.empty()) {
        return;
    }
    uint32_t selected = weapons.front();
    for (const uint32_t weaponId : weapons) {
        if (_inventoryService->GetWeaponState(soldierId, weaponId) == CraftableItemStateEnum::EQUIPED) {
            selected = weaponId;
            break;
        }
    }
    StartRoutine(SelectWeapon(selected));
}

Task<> WeaponChangeView::SelectWeapon(uint32_t weaponId)
{
    // Puts the event on the next frame, outside the signal or state change that asked for the
    // selection.
    co_await NextFrame();
    Dispatch(New<WeaponEvent>(WeaponEvent::SELECT_WEAPON, weaponId));
}

// The current soldier's weapon ids in display order. _currentSoldierConfig must be set, and the
// soldier needs an entry even if it is empty.
const std::vector<uint32_t>& WeaponChangeView::OrderedWeapons() const
{
    return _itemsConfigModel->orderedWeaponIdsBySoldierId.At(_currentSoldierConfig->id);
}

bool WeaponChangeView::IsSoldierUnlocked() const
{
    const Ref<SoldierProgression>* soldier =
        _playerProgressionModel->soldierIdToSoldierProgression.Find(_currentSoldierConfig->id);
    // A soldier without a progression entry counts as locked.
    return soldier && (*soldier)->unlocked;
}

float WeaponChangeView::SoldierDamage() const
{
    const Stat* stat = _playerProgressionModel->soldierIdToCalculatedStat.Find(_currentSoldierConfig->id);
    // Without calculated stats the damage is 0. RefreshWeaponStats uses one value for both
    // weapons, so their DPS differs by the weapon alone.
    return stat ? stat->bsDmg : 0;
}

} // namespace Halberd
