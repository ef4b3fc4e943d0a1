/*
 * Fills in the weapon change screen's tiles and statistic lines. WeaponTilePoolWidget makes each
 * tile, gives it its index and binds the click listener; SetWeaponTile may then be called whenever
 * the weapon's data changes. A tile sets texts, sprites and colours itself and leaves the rest to
 * UI events, so its object's name is part of the contract with the animations. A click travels
 * back as the index given in Init.
 */
#include "game/ui/weapons/WeaponTileWidgets.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameAccessor.h"
#include "game/data/localization/TextRecipe.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <fmt/format.h>

namespace Halberd {

using namespace CustomColorHelper;

// The tile's button is not described here, since Init finds it on the background's object. The
// images and texts are required because the methods below use them without a check.
void WeaponTileWidget::Describe(TypeBuilder<WeaponTileWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("weaponImage", &Self::_weaponImage).Required();
    type.Field("stateImage", &Self::_stateImage).Required();
    type.Field("stateIconBackground", &Self::_stateIconBackground).Required();
    type.Field("weaponName", &Self::_weaponName).Required();
    type.Field("equipedTag", &Self::_equipedTag).Required();
    type.Field("dpsData", &Self::_dpsData).Required();
    type.Field("lockIcon", &Self::_lockIcon).Required();
    type.Field("plusIcon", &Self::_plusIcon).Required();
    type.Field("equipedIcon", &Self::_equipedIcon).Required();
    type.Field("findIcon", &Self::_findIcon).Required();
}

// Runs once for a new tile, as each call adds another click listener. The rotation and position
// are reset so that the tile sits square at its parent's origin or wherever a layout then puts it.
void WeaponTileWidget::Init(int index)
{
    _weaponIndex = index;
    _equipedTag->SetColor(VALID_GREEN_02);
    Owner().transform.SetLocalRotation({});
    Owner().transform.SetLocalPosition({0, 0, 0});
    _tileButton = _background->Owner().GetComponent<HB_BaseButton>();
    // A tile whose background has no button still shows its weapon but reports no clicks.
    if (_tileButton) {
        _tileButton->onClick.Add({this, &Self::OnTileClick});
    }
}

void WeaponTileWidget::SetWeaponTile(const ReadableText& weaponName, Ref<Sprite> weaponIcon,
                                     CraftableItemStateEnum state, int tier, bool isSelected, const std::string& dps)
{
    using enum CraftableItemStateEnum;
    // Kept for OnTileClick, which has only the tile's own fields to build its event from.
    _tier = tier;
    _dpsData->SetText(dps);
    _weaponName->SetText(TextRecipe::InCapitals(weaponName, Unicode::ToUpper(weaponName.text)));
    _weaponImage->SetSprite(std::move(weaponIcon));
    const bool isUsable = state == OWNED || state == EQUIPED || state == CAN_CRAFT;
    _weaponImage->SetColor(isUsable ? PUR_WHITE : LOCKED_BLUE_01);
    _border->SetColor(isSelected ? ACTIVE_BLUE : DISABLE_GREY);
    // OWNED is left out, so an owned but unequipped weapon shows no state icon.
    _stateImage->Owner().SetActive(state == LOCKED || state == FIND || state == EQUIPED || state == CAN_CRAFT);

    // Events that start with the object's name concern this tile alone: a tile named "Tile3" of
    // tier 2 sends "Tile3EvTier_2". Those without it, such as "EvWeaponSelectedTier_2", are the
    // same whichever tile sends them.
    const std::string& name = Owner().Name();
    SendEvent(fmt::format("{}EvTier_{}", name, tier));
    if (isSelected) {
        SendEvent(name + "EvWeaponSelected");
        SendEvent(fmt::format("EvWeaponSelectedTier_{}", tier));
        SendEvent("EvAnimWeaponDescription");
        _background->SetColor(PUR_WHITE);
    } else {
        SendEvent(name + "EvWeaponUnselected");
    }

    // A null icon leaves the previous sprite and colour in place, which is harmless for OWNED
    // because its state image is inactive.
    const auto show = [&](const Ref<Sprite>& icon, Color iconColor, Color backgroundColor, const char* event) {
        if (icon) {
            _stateImage->SetSprite(icon);
            _stateImage->SetColor(iconColor);
        }
        _stateIconBackground->SetColor(backgroundColor);
        _background->SetColor(PUR_WHITE);
        SendEvent(name + event);
    };
    switch (state) {
    case LOCKED:
        show(_lockIcon, LOCKED_BLUE_01, PUR_BLACK_ALPHA, "EvWeaponLocked");
        break;
    case FIND:
        show(_findIcon, ACTIVE_BLUE, PUR_BLACK_ALPHA, "EvWeaponFind");
        break;
    case OWNED:
        show(nullptr, {}, ALPHA_ZERO, "EvWeaponOwned");
        break;
    case EQUIPED:
        show(_equipedIcon, VALID_GREEN_02, PUR_BLACK_ALPHA, "EvWeaponEquiped");
        break;
    case CAN_CRAFT:
        show(_plusIcon, SUN_YELLOW, PUR_BLACK_ALPHA, "EvWeaponCraftable");
        break;
    default:
        break;
    }
}

// Repeats the two shared events of a selected tile before the listener hears of the click; the
// tile's own selected look waits for the next SetWeaponTile.
void WeaponTileWidget::OnTileClick(int)
{
    SendEvent(fmt::format("EvWeaponSelectedTier_{}", _tier));
    SendEvent("EvAnimWeaponDescription");
    ontileClicked.Execute(_weaponIndex);
}

void WeaponTileWidget::SendEvent(std::string name) const
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = std::move(name), .isDelayed = true});
}

// The base must run first: it appends the new tile, which is then read from the back of the list.
void WeaponTilePoolWidget::AddTile(int index, const WeaponTileArgs& args)
{
    Super::AddTile(index, args);
    WeaponTileWidget& tile = *_tiles.back();
    tile.Init(index);
    if (args.onClicked) {
        tile.ontileClicked.Bind(args.onClicked);
    }
}

void WeaponTilePoolWidget::OnDestroy()
{
    for (const Handle<WeaponTileWidget>& tile : _tiles) {
        // A tile may already be gone by the time its pool is destroyed.
        if (tile) {
            tile->ontileClicked.Dispose();
        }
    }
    Super::OnDestroy();
}

void WeaponStatLineWidget::SetStatLine(const std::string& statBase, const std::string& statResult, float statDifference,
                                       const ReadableText& statName, bool reductionIsPositive)
{
    _statName->SetText(statName);
    _statName->SetColor(LIGHT_SKY_BLUE);
    _statBase->SetText(statBase);
    _statBase->SetColor(ELECTRIC_BLUE);
    // The result keeps its old text while hidden; the next non-zero difference overwrites it.
    if (statDifference == 0) {
        _statResult->Owner().SetActive(false);
        return;
    }
    _statResult->Owner().SetActive(true);
    const bool isGain = statDifference > 0;
    // Only a gain gets a sign here, so "5" becomes "+5"; a loss is shown exactly as the caller
    // wrote it.
    if (isGain) {
        _stringBuilder.clear();
        _stringBuilder += "+";
        _stringBuilder += statResult;
        _statResult->SetText(_stringBuilder);
    } else {
        _statResult->SetText(statResult);
    }
    // Good when exactly one of the two holds. Damage up by 5 gives true != false, green; a reload
    // time down by 0.2 with reductionIsPositive gives false != true, green; the same time going up
    // gives true != true, red.
    const bool isGood = isGain != reductionIsPositive;
    _statResult->SetColor(isGood ? VALID_GREEN_02 : ALERT_RED);
}

} // namespace Halberd
