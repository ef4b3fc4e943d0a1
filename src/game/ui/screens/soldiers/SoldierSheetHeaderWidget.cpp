/*
 * Fills the header of a soldier's sheet and sets up its button. SetHeader leaves the title and
 * role to the base class and writes the icons and the sub-role itself, while SetUpButton decides
 * whether the button is there and what a click calls. The two touch separate widgets and do not
 * depend on each other's order.
 */
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void SoldierSheetHeaderWidget::Describe(TypeBuilder<SoldierSheetHeaderWidget>& type)
{
    type.Field("factionImage", &Self::_factionImage).Required();
    type.Field("bigFactionImage", &Self::_bigFactionImage);
    type.Field("roleImage", &Self::_roleImage).Required();
    type.Field("subRole", &Self::_subRole).Required();
    type.Field("button", &Self::_button).Required();
    type.Field("buttonImage", &Self::_buttonImage).Required();
}

void SoldierSheetHeaderWidget::SetHeader(std::string_view title, std::string_view role, std::string_view subrole,
                                         Ref<Sprite> faction, Ref<Sprite> roleSprite)
{
    DoubleTitleHeaderWidget::SetHeader(title, StringFormatHelper::GetFractionFormat(role, ""));
    _factionImage->SetSprite(faction);
    // This image alone is not marked Required in Describe, so a layout may leave it out.
    if (_bigFactionImage) {
        _bigFactionImage->SetSprite(faction);
    }
    _roleImage->SetSprite(std::move(roleSprite));
    _subRole->SetText(std::string(subrole));
    _subRole->SetColor(CustomColorHelper::PUR_WHITE);
}

void SoldierSheetHeaderWidget::SetUpButton(ButtonCallback callBack, bool isTutorial)
{
    _button->Owner().SetActive(!isTutorial);
    _buttonImage->Owner().SetActive(!isTutorial);
    // A tutorial ends here with both objects hidden; a later call with false shows them and goes
    // on.
    if (isTutorial) {
        return;
    }
    // Repeated calls initialise the button once but hand it the new callback each time.
    if (!_button->IsInitialized()) {
        _button->InitButton();
    }
    _button->SetState(ButtonStateEnum::NORMAL, {.callback = callBack});
    _button->ChangeState(ButtonStateEnum::NORMAL);
}

} // namespace Halberd
