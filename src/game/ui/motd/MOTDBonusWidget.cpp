/*
 * Shows one signed number in a localized text beside an icon; the two setters are independent and
 * keep no state beyond the widgets they fill.
 */
#include "game/ui/motd/MOTDBonusWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/Localization.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void MOTDBonusWidget::Describe(TypeBuilder<MOTDBonusWidget>& type)
{
    type.Field("text", &Self::_text).Required();
    type.Field("icon", &Self::_icon).Required();
}

std::string MOTDBonusWidget::SignedValue(int value)
{
    // std::to_string already writes the minus, so just positive values get a prefix.
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void MOTDBonusWidget::SetBonusValue(int value)
{
    _text->SetText("MOTD_BONUS"_key.Replace("{:IntDiffThreeDigits}", SignedValue(value)));
}

void MOTDBonusWidget::SetIcon(Ref<Sprite> sprite)
{
    _icon->SetSprite(std::move(sprite));
}

} // namespace Halberd
