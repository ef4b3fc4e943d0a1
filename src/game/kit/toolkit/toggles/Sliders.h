#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/PointerEvent.h"

namespace Halberd {

class CustomText;
class HB_StandardButton;

/// A slider that says when the player lets go of it, so that its owner acts once and not at every step.
class SliderOnRelease : public Slider
{
    DECLARE_TYPE(SliderOnRelease, Slider);

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Signal<> onSliderReleased;
    /// Set by a press. The owner may clear it to end the drag.
    bool shouldDrag = false;
};

/// Also has a minus and a plus button. A step by one of them counts as a release.
class HB_Slider final : public SliderOnRelease
{
    DECLARE_TYPE(HB_Slider, SliderOnRelease);

public:
    static void Describe(TypeBuilder<HB_Slider>& type);

    void InitSlider();
    /// Greys the button of the end that `value` has reached.
    void RefreshButtons(float value);
    void RefreshCurrentValueDisplay(std::string text);

private:
    void OnIncreaseTempLevel(int) { Step(1); }
    void OnDecreaseTempLevel(int) { Step(-1); }
    void Step(float change);

    Handle<HB_StandardButton> _plusButton;
    Handle<HB_StandardButton> _minusButton;
    Handle<CustomText> _currentValue;
};

} // namespace Halberd
