/*
 * Tells an owner when a slider's value is settled, whether by letting go of the handle or by a tap
 * on a step button. A press opens the drag, which then runs until the pointer goes up or the owner
 * clears the flag. HB_Slider's buttons follow the value through `valueChanged`, once InitSlider
 * has wired them.
 */
#include "game/kit/toolkit/toggles/Sliders.h"

#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void SliderOnRelease::OnPointerDown(const PointerEvent& event)
{
    Super::OnPointerDown(event);
    shouldDrag = true;
}

void SliderOnRelease::OnDrag(const PointerEvent& event)
{
    if (shouldDrag) {
        Super::OnDrag(event);
    }
}

void SliderOnRelease::OnPointerUp(const PointerEvent& event)
{
    Super::OnPointerUp(event);
    onSliderReleased.Execute();
    // Cleared after the signal, so a listener can still tell by the flag whether the drag was
    // ended early.
    shouldDrag = false;
}

void HB_Slider::Describe(TypeBuilder<HB_Slider>& type)
{
    type.Field("plusButton", &Self::_plusButton).Required();
    type.Field("minusButton", &Self::_minusButton).Required();
    type.Field("currentValue", &Self::_currentValue).Required();
}

void HB_Slider::InitSlider()
{
    valueChanged.Add({this, &Self::RefreshButtons});
    _minusButton->InitButton();
    _minusButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnDecreaseTempLevel}});
    _plusButton->InitButton();
    _plusButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnIncreaseTempLevel}});
}

void HB_Slider::RefreshButtons(float value)
{
    // The two ends are tested separately, so a range with equal ends disables both buttons.
    _minusButton->ChangeState(value <= MinValue() ? ButtonStateEnum::DISABLED : ButtonStateEnum::NORMAL);
    _plusButton->ChangeState(value >= MaxValue() ? ButtonStateEnum::DISABLED : ButtonStateEnum::NORMAL);
}

void HB_Slider::RefreshCurrentValueDisplay(std::string text)
{
    _currentValue->SetText(std::move(text));
}

void HB_Slider::Step(float change)
{
    SetValue(Value() + change);
    // Raised after the value is set, so the owner reads the stepped one.
    onSliderReleased.Execute();
}

} // namespace Halberd
