/*
 * Previews raising the selected soldier's gear by one grade and, once the player confirms, sends
 * the request on as an event. The preview upgrades a scratch copy of the soldier's progression,
 * then shows the live values and the copy's side by side, so this code never changes the live
 * progression itself. Initialize fetches the models and sets up the buttons before the first
 * RefreshAll, which reads those models and picks a button state. RefreshAll also stores the
 * soldier config whose id OnConfirm later sends.
 */
#include "game/ui/upgrades/GearGradeUpPopup.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearSlotConfig.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/Price.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/collection/StatWidgets.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/upgrades/UpgradeIcons.h"

namespace Halberd {

using namespace ItemIdHelper;

namespace {

constexpr int NAKED = 0;
/// The grade-up costs nothing but the pieces.
constexpr int GRADE_UP_PRICE = 0;

// Gear levels count from zero while the displayed grade counts from one, so level 0 is passed on
// as 1 and level 3 as 4. Roman numerals have no zero, which makes the shift necessary.
std::string Grade(int gearLevel)
{
    return StringFormatHelper::ToRoman(gearLevel + 1);
}

} // namespace

void GearGradeUpPopup::Describe(TypeBuilder<GearGradeUpPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    type.Field("oldGrade", &Self::_oldGrade).Required();
    type.Field("newGrade", &Self::_newGrade).Required();
    type.Field("consumedItemTiles", &Self::_consumedItemTiles).Required();
    type.Field("statsChange", &Self::_statsChange).Required();
    type.Field("confirmButton", &Self::_confirmButton).Required();
    // The one field not marked as required: a layout may leave it out, so Initialize tests the
    // handle before using it.
    type.Field("confirmButtonTemp", &Self::_confirmButtonTemp);
    type.Field("currency", &Self::_currency).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
}

void GearGradeUpPopup::Initialize()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();

    const std::string& confirm = "CONFIRM"_key.ToUpper();
    _confirmButton->InitButton();
    // Both states are registered here with the same label, and RefreshAll chooses between them.
    // Only the call-to-action state carries a callback.
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnConfirm}, .title = confirm});
    _confirmButton->SetState(ButtonStateEnum::DISABLED, {.title = confirm});
    if (_confirmButtonTemp) {
        _confirmButtonTemp->InitButton();
        _confirmButtonTemp->SetState(ButtonStateEnum::CALL_TO_ACTION,
                                     {.callback = {this, &Self::OnConfirm}, .title = confirm});
        // The state is set once here because RefreshAll drives only the main confirm button.
        _confirmButtonTemp->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    }
    RefreshAll();
}

void GearGradeUpPopup::RefreshAll()
{
    _soldierConfig = _soldiersConfigModel->soldiersById.At(_playerSessionModel->SelectedSoldierConfig()->id);
    const uint32_t soldierId = _soldierConfig->id;
    const SoldierProgression& source = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    // A soldier with no calculated stat yet is compared from a default Stat instead of failing the
    // lookup.
    const Stat currentStat = _playerProgressionModel->soldierIdToCalculatedStat.GetOr(soldierId, Stat{});
    auto destination = New<SoldierProgression>();
    // The upgrade below modifies its object, so it works on this copy and leaves the player's
    // model untouched.
    SoldierProgression::Copy(source, *destination);
    Stat newStat = currentStat;
    // The level has to go up before UpdateStat runs, so that the new stat is worked out from the
    // upgraded progression.
    destination->UpgradeModLevel();
    destination->UpdateStat(newStat, *_soldierConfig, {}, true);
    _statsChange->PopulateStatsChange(*_soldiersConfigModel, source, *destination, currentStat, newStat);

    _title->SetText("UPGRADE"_key.GetReadable(true));
    _subtitle->SetText(
        "SOLDIER_GEAR_GRADE"_key.ToUpperReplace("{:SoldierGearGrade}", Unicode::ToUpper(Grade(source.gearLevel))));
    _subtitle->SetColor(CustomColorHelper::PUR_WHITE);
    _oldGrade->SetText(Grade(source.gearLevel));
    _oldGrade->SetColor(CustomColorHelper::DISABLE_LIGHT_SKY_BLUE);
    _newGrade->SetText(Grade(destination->gearLevel));
    _soldierPortrait->SetSprite(UpgradeIcons::SoldierPortrait(*_soldierConfig));

    // The pieces come from the current level, not the next one, since these are what the upgrade
    // consumes. Find yields null for a level with no entry, and every tile is then hidden.
    const std::vector<GearSlotConfig>* slots =
        _soldierConfig->soldierGearLevelToSoldierGearSlotConfig.Find(source.gearLevel);
    // The layout fixes the number of tiles: with six tiles and four slots, tiles 0 to 3 are filled
    // and 4 and 5 are hidden. Slots beyond the last tile would not be shown.
    for (size_t k = 0; k < _consumedItemTiles.size(); ++k) {
        const bool hasSlot = slots && k < slots->size();
        _consumedItemTiles[k]->Owner().SetActive(hasSlot);
        if (hasSlot) {
            const uint32_t pieceId = (*slots)[k].gearItemId;
            _consumedItemTiles[k]->SetItemTile(UpgradeIcons::ItemIcon(*_itemsConfigModel, *_gearsConfigModel, pieceId),
                                               1, pieceId, NAKED, true);
        }
    }

    const uint32_t softCurrency = ItemTypeToItemId().At(ItemType::SOFT_CURRENCY);
    const Ref<Sprite> icon = UpgradeIcons::ItemIcon(*_itemsConfigModel, softCurrency);
    _currency->SetCurrencyTile(icon, _playerProgressionModel->GetItemQuantity(CASH), CurrencyWidget::NO_CAP);
    _confirmButton->RefreshCurrency(icon, GRADE_UP_PRICE);
    // The check uses the same constant as the price shown on the button, so the two must be
    // changed together.
    const bool canAfford = _playerProgressionModel->CanAfford(CASH, GRADE_UP_PRICE);
    _confirmButton->ChangeState(canAfford ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::DISABLED);
}

// The soldier is the one stored by the last RefreshAll, so the request matches the preview on
// screen even if the selection has changed since.
void GearGradeUpPopup::OnConfirm(int)
{
    Close();
    DispatchTessel(this, New<SoldierNetworkEvent>(SoldierNetworkEvent::UPGRADE_GEAR_LEVEL, _soldierConfig->id,
                                                  &_confirmButton->Owner()));
}

} // namespace Halberd
