#include "game/ui/soldiers/SoldierPortraitWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/ui/CustomColorHelper.h"

#include <string>

namespace Halberd {

namespace {

constexpr float GREYED_ALPHA = 0.45f;

void ShowSprite(Image* image, const Ref<Sprite>& sprite)
{
    if (!image) {
        return;
    }
    image->Owner().SetActive(sprite != nullptr);
    image->SetSprite(sprite);
}

} // namespace

void SoldierPortraitWidget::Describe(TypeBuilder<SoldierPortraitWidget>& type)
{
    type.Field("portraitImage", &Self::_portraitImage).Required();
    type.Field("roleIcon", &Self::_roleIcon);
    type.Field("factionIcon", &Self::_factionIcon);
    type.Field("traitIcon", &Self::_traitIcon);
    type.Field("buffIcon", &Self::_buffIcon);
    type.Field("levelText", &Self::_levelText);
    type.Field("powerText", &Self::_powerText);
    type.Field("lockedGlow", &Self::_lockedGlow);
    type.Field("holdFeedbackAnchor", &Self::_holdFeedbackAnchor);
}

void SoldierPortraitWidget::SetSoldierPortrait(const PortraitLook& look)
{
    _portraitImage->SetSprite(look.portrait);
    ShowSprite(_roleIcon.Get(), look.roleIcon);
    ShowSprite(_factionIcon.Get(), look.factionBonusIcon ? look.factionBonusIcon : look.factionIcon);
    ShowSprite(_traitIcon.Get(), look.traitIcon);
    if (_levelText) {
        _levelText->SetText(look.levelText);
    }
    if (_powerText) {
        _powerText->SetText(std::to_string(look.power));
        _powerText->SetColor(CustomColorHelper::ELECTRIC_BLUE);
    }
    if (_buffIcon) {
        if (_buffIconColor == Color()) {
            _buffIconColor = _buffIcon->GetColor();
        }
        _buffIcon->Owner().SetActive(look.gotBuff);
        _buffIcon->SetColor(look.buffColor == Color() ? _buffIconColor : look.buffColor);
    }
    SetGreyed(false);
}

void SoldierPortraitWidget::SetCouldFitPortrait(const std::string& upgradeText, int, bool, bool,
                                                GatingHelper::GatingResultType)
{
    if (_powerText) {
        _powerText->SetText(upgradeText);
        _powerText->SetColor(CustomColorHelper::SUN_YELLOW);
    }
    SetGreyed(true);
}

void SoldierPortraitWidget::SetGreyed(bool isGreyed)
{
    const float alpha = isGreyed ? GREYED_ALPHA : 1;
    _portraitImage->SetAlpha(alpha);
    for (Image* icon : {_roleIcon.Get(), _factionIcon.Get(), _traitIcon.Get()}) {
        if (icon) {
            icon->SetAlpha(alpha);
        }
    }
    if (_lockedGlow) {
        _lockedGlow->SetActive(isGreyed);
    }
}

} // namespace Halberd
