#pragma once

#include "engine/ui/controls/SlidingControl.h"

namespace Engine {

/// Chooses or shows a number between two limits. Its fill is stretched from the start of its parent to the value.
class Slider : public SlidingControl
{
    DECLARE_TYPE(Slider, SlidingControl);

public:
    static void Describe(TypeBuilder<Slider>& type);

    /// Clamped to the limits, also when those change.
    float Value() const { return _value; }
    void SetValue(float value);

    /// 0 at the minimum and 1 at the maximum.
    float NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float share) { SetValue(Math::Lerp(_minValue, _maxValue, share)); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);

    bool HasWholeNumbers() const { return _hasWholeNumbers; }
    void SetWholeNumbers(bool hasWholeNumbers);

    /// Raised for every real change, by the player or by code.
    UIEvent<float> valueChanged;

protected:
    void OnEnable() override;
    void SlideTo(float share) override { SetNormalizedValue(share); }
    float HandleShare() const override { return NormalizedValue(); }

private:
    void ShowValue() const;

    float _minValue = 0;
    float _maxValue = 1;
    bool _hasWholeNumbers = false;
    float _value = 0;
    Handle<RectTransform> _fill;
};

} // namespace Engine
