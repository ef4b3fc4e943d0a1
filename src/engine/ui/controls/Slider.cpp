/*
 * Keeps a number within two limits and anchors a fill and a handle to match. Changes of the value,
 * the limits or the rounding all go through SetValue, which clamps, rounds, redraws and then
 * raises the event.
 */
#include "engine/ui/controls/Slider.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Property("minValue", &Slider::MinValue, &Slider::SetMinValue);
    type.Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue);
    type.Property("wholeNumbers", &Slider::HasWholeNumbers, &Slider::SetWholeNumbers);
    type.Property("value", &Slider::Value, &Slider::SetValue);
    type.Field("fill", &Slider::_fill);
    UIEvent<float>::DescribeAs(type, "valueChanged", &Slider::valueChanged);
}

void Slider::SetValue(float value)
{
    // Not-a-number becomes the minimum, since clamping need not remove it.
    const float clamped = std::isnan(value) ? _minValue : Math::Clamp(value, _minValue, _maxValue);
    const float previous = std::exchange(_value, _hasWholeNumbers ? Math::Round(clamped) : clamped);
    if (IsCreated()) {
        ShowValue();
    }
    // Compared after rounding: with whole numbers, going from 2 to 2.4 raises nothing.
    if (_value != previous) {
        valueChanged.Raise(_value);
    }
}

void Slider::SetMinValue(float value)
{
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool hasWholeNumbers)
{
    _hasWholeNumbers = hasWholeNumbers;
    SetValue(_value);
}

void Slider::OnEnable()
{
    SlidingControl::OnEnable();
    // Shows a value set before creation, for which SetValue drew nothing.
    ShowValue();
}

void Slider::ShowValue() const
{
    const float share = NormalizedValue();
    if (_fill) {
        AnchorBetween(*_fill, 0, share);
    }
    if (_handle) {
        AnchorBetween(*_handle, share, share);
    }
}

} // namespace Engine
