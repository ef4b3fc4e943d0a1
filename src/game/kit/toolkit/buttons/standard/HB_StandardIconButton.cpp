/*
 * Adds an optional main icon to the standard button and registers looks that suit it. The refresh
 * methods do nothing when the button has no icon image.
 */
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"

namespace Halberd {

using namespace CustomColorHelper;

void HB_StandardIconButton::Describe(TypeBuilder<HB_StandardIconButton>& type)
{
    type.Field("mainIcon", &Self::_mainIcon);
}

Image* HB_StandardIconButton::GetIcon() const
{
    return _mainIcon.Get();
}

// A null sprite changes nothing, and a hidden icon stays hidden; the overload with a colour is the
// one that shows and hides.
void HB_StandardIconButton::RefreshIcon(Ref<Sprite> icon)
{
    if (_mainIcon && icon) {
        _mainIcon->SetSprite(std::move(icon));
    }
}

void HB_StandardIconButton::RefreshIcon(Ref<Sprite> icon, Color color)
{
    if (!_mainIcon) {
        return;
    }
    // A null sprite hides the icon and a real one shows it again. The test must come before the
    // sprite is moved away below.
    _mainIcon->Owner().SetActive(icon != nullptr);
    if (icon) {
        _mainIcon->SetSprite(std::move(icon));
        _mainIcon->SetColor(color);
    }
}

void HB_StandardIconButton::RefreshIconColor(Color color)
{
    if (_mainIcon) {
        _mainIcon->SetColor(color);
    }
}

void HB_StandardIconButton::InitStates()
{
    using enum ButtonStateEnum;
    AddLook<HB_ColoredIconButtonState>(NORMAL, {_background});
    AddLook<HB_ColoredIconButtonState>(CALL_TO_ACTION, {_ctaBackground});
    AddLook<HB_ColoredIconButtonState>(LOCK, {_lockBackground});
    // The only look here that names its colours; the others use the defaults.
    AddLook<HB_ColoredIconButtonState>(DISABLED, {_disabledBackground, PUR_WHITE, PUR_BLACK});
    AddLook<HB_ColoredIconButtonState>(BAD_ACTION, {_badActionBackground});
}

// Registers just two looks and does not add those of a base class.
void HB_TokenRequestButton::InitStates()
{
    AddLook<HB_ColoredIconButtonState>(ButtonStateEnum::NORMAL, {_background});
    AddLook<HB_ColoredIconButtonState>(ButtonStateEnum::LOCK, {_lockBackground});
}

} // namespace Halberd
