#include "game/kit/toolkit/tabs/SwitchPanelWidget.h"

#include "base/containers/Lists.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Halberd {

void SwitchPanelWidget::Describe(TypeBuilder<SwitchPanelWidget>& type)
{
    type.Field("initialActiveSwitchIndex", &Self::_initialActiveSwitchIndex);
}

void SwitchPanelWidget::InitSwitchs()
{
    const auto buttons = Owner().GetComponentsInChildren<HB_AbstractIndexedButton>();
    _switchButtons.assign(buttons.begin(), buttons.end());
    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->InitButton();
        buttons[index]->SetIndex(index);
    }
    Switch(_initialActiveSwitchIndex);
}

void SwitchPanelWidget::SetSwitch(int switchNumber, ButtonCallback callback)
{
    WireSwitch(switchNumber, {.callback = std::move(callback)});
}

void SwitchPanelWidget::SetSwitch(int switchNumber, Ref<Sprite> icon, ButtonCallback callback)
{
    WireSwitch(switchNumber, {.callback = std::move(callback), .icon = std::move(icon)});
}

void SwitchPanelWidget::SetSwitch(int switchNumber, ReadableText buttonName, ButtonCallback callback)
{
    WireSwitch(switchNumber, {.callback = std::move(callback), .title = std::move(buttonName)});
}

void SwitchPanelWidget::RemoveSwitchCallback(int switchNumber, const ButtonCallback& callback)
{
    if (HasIndex(_switchButtons, switchNumber)) {
        _switchButtons[switchNumber]->RemoveStateListener(ButtonStateEnum::NORMAL, callback);
    }
}

void SwitchPanelWidget::Switch(int newSwitch)
{
    HB_AbstractIndexedButton& selected = *At(_switchButtons, newSwitch);
    At(_switchButtons, _currentSwitchActivated)->ChangeState(ButtonStateEnum::NORMAL);
    _currentSwitchActivated = newSwitch;
    selected.ChangeState(ButtonStateEnum::SELECTED);
}

void SwitchPanelWidget::WireSwitch(int switchNumber, ButtonStateContext context)
{
    HB_AbstractIndexedButton& button = *At(_switchButtons, switchNumber);
    button.onClick.Add({this, &Self::Switch});
    button.SetState(ButtonStateEnum::NORMAL, context);
    context.callback = nullptr;
    button.SetState(ButtonStateEnum::SELECTED, context);
}

} // namespace Halberd
