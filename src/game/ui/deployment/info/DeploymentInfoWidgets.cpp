/*
 * Sets up a titled button whose click is passed on through the clicked signal. Both the button and
 * the title may be absent, and Initialize fills in whichever exists.
 */
#include "game/ui/deployment/info/DeploymentInfoWidgets.h"

#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void DeploymentInfoButtonWidget::Describe(TypeBuilder<DeploymentInfoButtonWidget>& type)
{
    type.Field("button", &Self::_button);
    type.Field("title", &Self::_title);
}

void DeploymentInfoButtonWidget::Initialize(const std::string& title)
{
    if (_button) {
        _button->InitButton();
        _button->ClearState(ButtonStateEnum::NORMAL);
        _button->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnClick}});
        _button->ChangeState(ButtonStateEnum::NORMAL);
    }
    if (_title) {
        _title->SetText(title);
    }
}

void DeploymentInfoButtonWidget::OnDestroy()
{
    // The button's state holds a callback into this widget, so it is cleared before the widget
    // goes.
    if (_button) {
        _button->ClearStates();
    }
    clicked.Dispose();
}

} // namespace Halberd
