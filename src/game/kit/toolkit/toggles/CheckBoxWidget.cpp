/*
 * Keeps a value and its mark in step: a click flips both before the signal goes out, so listeners
 * find the new state, while SetCheckBox called from code raises nothing.
 */
#include "game/kit/toolkit/toggles/CheckBoxWidget.h"

#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

void CheckBoxWidget::Describe(TypeBuilder<CheckBoxWidget>& type)
{
    type.Field("checkImage", &Self::_checkImage).Required();
    type.Field("button", &Self::_button).Required();
    type.Field("isChecked", &Self::_isChecked);
}

void CheckBoxWidget::SetCheckBox(bool isChecked)
{
    _isChecked = isChecked;
    Check(isChecked);
}

void CheckBoxWidget::OnCreate()
{
    _button->onClick.Add({this, &Self::OnClick});
}

void CheckBoxWidget::OnClick(int)
{
    SwitchSelection();
    onButtonClicked.Execute(_isChecked);
}

} // namespace Halberd
