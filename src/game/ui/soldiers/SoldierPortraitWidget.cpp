/*
 * Fills one soldier tile from a look and can then repaint it as locked. SetSoldierPortrait sets
 * the whole tile and puts back what a locked pass changed; SetCouldFitPortrait then replaces the
 * power text, recolours three icons and the level, and leaves the pictures and the buff icon as
 * they were. Both finish through SetRank and SetLocked, which hold the parts the two looks share.
 * Apart from the portrait image, the bound parts are optional and are tested before use, so a tile
 * may lack them.
 */
#include "game/ui/soldiers/SoldierPortraitWidget.h"

#include "base/text/Unicode.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

#include <string>

namespace Halberd {

using namespace CustomColorHelper;

namespace {

void ShowSprite(Image* image, const Ref<Sprite>& sprite)
{
    if (!image) {
        return;
    }
    // Without a sprite the whole object is hidden, so that no blank image is left on the tile.
    image->Owner().SetActive(sprite != nullptr);
    image->SetSprite(sprite);
}

void SetColor(Image* image, Color color)
{
    if (image) {
        image->SetColor(color);
    }
}

void SetActive(SceneObject* object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

} // namespace

void SoldierPortraitWidget::Describe(TypeBuilder<SoldierPortraitWidget>& type)
{
    type.Field("portraitImage", &Self::_portraitImage).Required();
    type.Field("background", &Self::_background);
    type.Field("roleIcon", &Self::_roleIcon);
    type.Field("factionIcon", &Self::_factionIcon);
    type.Field("factionBonusIcon", &Self::_factionBonusIcon);
    type.Field("traitIcon", &Self::_traitIcon);
    type.Field("buffIcon", &Self::_buffIcon);
    type.Field("levelText", &Self::_levelText);
    type.Field("powerText", &Self::_powerText);
    type.Field("teamBonusesPanel", &Self::_teamBonusesPanel);
    type.Field("teamBonusesPanelLocked", &Self::_teamBonusesPanelLocked);
    type.Field("lockedGlow", &Self::_lockedGlow);
    type.Field("rankParent", &Self::_rankParent);
    type.Field("rankWidgetTemplate", &Self::_rankWidgetTemplate);
    type.Field("holdFeedbackAnchor", &Self::_holdFeedbackAnchor);
}

void SoldierPortraitWidget::OnCreate()
{
    if (_powerText) {
        _powerText->SetColor(ELECTRIC_BLUE);
    }
    SetColor(_buffIcon.Get(), GATING_GREEN);
}

void SoldierPortraitWidget::SetSoldierPortrait(const PortraitLook& look)
{
    _portraitImage->SetSprite(look.portrait);
    if (_levelText) {
        // A could-fit pass may have hidden the level, so a reused tile has to show it again.
        _levelText->Owner().SetActive(true);
        _levelText->SetText(Unicode::ToUpper(look.levelText));
        _levelText->SetColor(PUR_WHITE);
    }
    if (_powerText) {
        _powerText->SetText(StringFormatHelper::ToThousandSeparatorFormat(look.power));
        _powerText->SetColor(ELECTRIC_BLUE);
    }
    ShowSprite(_roleIcon.Get(), look.roleIcon);
    ShowSprite(_traitIcon.Get(), look.traitIcon);
    ShowSprite(_factionBonusIcon.Get(), look.factionBonusIcon);
    ShowSprite(_factionIcon.Get(), look.factionIcon);
    // Undoes the locked tint of an earlier could-fit pass. The faction icon is left out here
    // because that pass doesn't tint it either.
    for (Image* icon : {_roleIcon.Get(), _traitIcon.Get(), _factionBonusIcon.Get()}) {
        SetColor(icon, PUR_WHITE);
    }
    SetRank(true, look.rank);
    if (_buffIcon) {
        // The icon's own colour is read once, before the first look overwrites it. If a red buff
        // colour were followed by an all-zero one, reading the icon again would give red; the
        // remembered colour is used instead.
        if (_buffIconColor == Color()) {
            _buffIconColor = _buffIcon->GetColor();
        }
        _buffIcon->Owner().SetActive(look.gotBuff);
        _buffIcon->SetColor(look.buffColor == Color() ? _buffIconColor : look.buffColor);
    }
    SetLocked(false, PUR_WHITE);
}

void SoldierPortraitWidget::SetCouldFitPortrait(const std::string& upgradeText, int rank, bool isUnlocked,
                                                bool canUnlock, GatingHelper::GatingResultType)
{
    if (_powerText) {
        _powerText->SetText(upgradeText);
        // Yellow tells that the soldier can be unlocked, light blue that it can't yet.
        _powerText->SetColor(canUnlock ? SUN_YELLOW : LIGHT_SKY_BLUE);
    }
    for (Image* icon : {_roleIcon.Get(), _factionBonusIcon.Get(), _traitIcon.Get()}) {
        SetColor(icon, LOCKED_BLUE_02);
    }
    SetRank(false, rank);
    if (_levelText) {
        // A soldier not unlocked has no level to show, so only an unlocked one keeps the text, in
        // the locked colour.
        _levelText->Owner().SetActive(isUnlocked);
        _levelText->SetColor(LOCKED_BLUE_02);
    }
    SetLocked(true, PUR_WHITE_ALPHA);
}

void SoldierPortraitWidget::SetRank(bool isUnlocked, int rank)
{
    // The stars are made on the first call and reused afterwards. Without a template or a parent
    // the tile has no rank, and the call does nothing.
    if (!_rankWidget && _rankWidgetTemplate && _rankParent) {
        SceneObject& stars = Instantiate(*_rankWidgetTemplate, _rankParent.Get());
        stars.transform.SetLocalScale(Math::ONE);
        auto& rect = stars.RequireComponent<RectTransform>();
        // Filling the parent with zero offsets makes the stars take exactly its size.
        rect.SetAnchor(Anchor::FILL);
        rect.SetOffsets({0, 0}, {0, 0});
        _rankWidget = &stars.RequireComponent<SoldierRankWidget>();
    }
    if (_rankWidget) {
        _rankWidget->SetRank(isUnlocked, rank);
    }
}

void SoldierPortraitWidget::SetLocked(bool isLocked, Color background)
{
    SetColor(_background.Get(), background);
    SetActive(_lockedGlow.Get(), isLocked);
    SetActive(_teamBonusesPanel.Get(), !isLocked);
    SetActive(_teamBonusesPanelLocked.Get(), isLocked);
}

} // namespace Halberd
