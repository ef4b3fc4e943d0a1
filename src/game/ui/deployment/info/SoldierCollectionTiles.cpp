/*
 * Fills soldier tiles with prepared text and sprites and turns their button input into signals
 * that carry the tile and its soldier id. A row hands one set of handlers to its tiles through
 * InitRow, then ReloadRow decides how many of them show. SetSoldierTile stores the id that later
 * presses and clicks report, so a tile has to be filled before its input means anything. The enemy
 * variant adds two tags that are switched separately from the content.
 */
#include "game/ui/deployment/info/SoldierCollectionTiles.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/toolkit/text/CustomText.h"

namespace Halberd {

namespace {

// This helper and the two below skip an empty handle, so one fill routine serves tile templates
// that leave out some of the parts.
void SetText(const Handle<CustomText>& text, const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

void SetSprite(const Handle<Image>& image, Ref<Sprite> sprite)
{
    if (image) {
        image->SetSprite(std::move(sprite));
    }
}

void SetActive(const Handle<SceneObject>& object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

} // namespace

void SoldierCollectionTileWidget::Describe(TypeBuilder<SoldierCollectionTileWidget>& type)
{
    // The button is used in OnCreate without a test, so a tile can't work without it. The fields
    // not marked Required() are tested before each use.
    type.Field("button", &Self::_button).Required();
    type.Field("name", &Self::_name).Required();
    type.Field("firstName", &Self::_firstName);
    type.Field("weaponName", &Self::_weaponName);
    type.Field("level", &Self::_level).Required();
    type.Field("gearGrade", &Self::_gearGrade);
    type.Field("power", &Self::_power).Required();
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("weaponIcon", &Self::_weaponIcon);
    type.Field("weaponTier", &Self::_weaponTier);
    type.Field("factionIcon", &Self::_factionIcon);
    type.Field("roleIcon", &Self::_roleIcon);
    type.Field("gearInfo", &Self::_gearInfo);
    type.Field("rankInfo", &Self::_rankInfo);
    type.Field("tokenInfo", &Self::_tokenInfo);
    type.Field("rankWidget", &Self::_rankWidget);
}

void SoldierCollectionTileWidget::OnCreate()
{
    _button->InitButton();
    _button->onPress.Add({this, &Self::OnPress});
    _button->onClick.Add({this, &Self::OnClick});
}

// Detaches from the button first, so no press can reach this tile once its signals are disposed.
void SoldierCollectionTileWidget::OnDestroy()
{
    if (_button) {
        _button->onPress.RemoveAll(this);
        _button->onClick.RemoveAll(this);
    }
    onPressed.Dispose();
    onClicked.Dispose();
    onActivated.Dispose();
}

// Writes each part even when its text is empty or its sprite is null, so a recycled tile keeps
// nothing of the soldier it showed before. The content's index and isMaxRank are not read here.
// Gear, rank and token groups have their own visibility setters and stay as they were.
void SoldierCollectionTileWidget::SetSoldierTile(const SoldierTileContent& content)
{
    _soldierId = content.soldierId;
    SetText(_name, content.name);
    SetText(_firstName, content.firstName);
    SetText(_weaponName, content.weaponName);
    SetText(_level, content.soldierLevel);
    SetText(_gearGrade, content.gearGrade);
    SetText(_power, content.powerText);
    SetSprite(_portrait, content.portrait);
    SetSprite(_weaponIcon, content.weaponIcon);
    SetSprite(_factionIcon, content.factionIcon);
    SetSprite(_roleIcon, content.roleIcon);
    if (_weaponTier) {
        _weaponTier->SetColor(content.weaponTierColor);
    }
    if (_rankWidget) {
        _rankWidget->SetRank(content.isUnlocked, content.rank);
    }
}

void SoldierCollectionTileWidget::SetGearInfoVisibility(bool isVisible)
{
    SetActive(_gearInfo, isVisible);
}

void SoldierCollectionTileWidget::SetRankInfoVisibility(bool isVisible)
{
    SetActive(_rankInfo, isVisible);
}

void SoldierCollectionTileWidget::SetTokenInfoVisibility(bool isVisible)
{
    SetActive(_tokenInfo, isVisible);
}

void SoldierCollectionTileWidget::OnPress(bool isPressed)
{
    // Runs for the press and for the release, with the id of the last content set, or 0 if there
    // was none.
    onPressed.Execute(this, isPressed, _soldierId);
}

void SoldierCollectionTileWidget::OnClick(int)
{
    onClicked.Execute(this, _soldierId);
}

void EnemySoldierCollectionTileWidget::Describe(TypeBuilder<EnemySoldierCollectionTileWidget>& type)
{
    type.Field("eliteTagParent", &Self::_eliteTagParent);
    type.Field("bossTagParent", &Self::_bossTagParent);
}

void EnemySoldierCollectionTileWidget::SetEliteTagVisibility(bool isVisible)
{
    SetActive(_eliteTagParent, isVisible);
}

void EnemySoldierCollectionTileWidget::SetBossTagVisibility(bool isVisible)
{
    SetActive(_bossTagParent, isVisible);
}

void SoldierCollectionRow::Describe(TypeBuilder<SoldierCollectionRow>& type)
{
    type.Field("tiles", &Self::_tiles).Required();
}

// The tiles share the same handlers, which tell them apart by the tile pointer and soldier id they
// receive. The last two parameters are ignored.
void SoldierCollectionRow::InitRow(TileHandler onClicked, TileHandler onActivated, PressHandler onPressed, int,
                                   const std::string&)
{
    for (const Handle<SoldierCollectionTileWidget>& tile : _tiles) {
        tile->onClicked.Bind(onClicked);
        tile->onActivated.Bind(onActivated);
        tile->onPressed.Bind(onPressed);
    }
}

void SoldierCollectionRow::ReloadRow(int count)
{
    // With 4 tiles and a count of 3, tiles 0 to 2 show and tile 3 hides, as for an incomplete last
    // row. A count of 0 hides the whole row, and a count above 4 simply shows all 4.
    for (int index = 0; index < std::ssize(_tiles); ++index) {
        _tiles[index]->Owner().SetActive(index < count);
    }
}

} // namespace Halberd
