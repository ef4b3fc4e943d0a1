/*
 * Drives a fill amount, a slider or a number in a text from the tween's progress. The counters
 * share one SpecificUpdate, which computes the number and leaves its wording to the virtual
 * Format.
 */
#include "game/kit/motion/tweens/ValueTweens.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/text/StringFormatHelper.h"

namespace Halberd {

void FillAmountMotionTween::Describe(TypeBuilder<FillAmountMotionTween>& type)
{
    type.Field("target", &Self::target);
}

void FillAmountMotionTween::SpecificUpdate(float value)
{
    Target(target).SetFillAmount(Linear(value));
}

void SliderMotionTween::Describe(TypeBuilder<SliderMotionTween>& type)
{
    type.Field("target", &Self::target);
}

void SliderMotionTween::SpecificUpdate(float value)
{
    Target(target).SetValue(Eased(value));
}

void NumberCounterMotionTween::Describe(TypeBuilder<NumberCounterMotionTween>& type)
{
    type.Field("target", &Self::target);
    type.Field("castToInt", &Self::castToInt);
}

void NumberCounterMotionTween::SpecificUpdate(float value)
{
    // Dropping the fraction keeps a count up to 10 at 9 until the end is really reached; rounding
    // would show 10 from 9.5.
    Target(target).SetText(Format(castToInt ? std::trunc(Linear(value)) : Linear(value)));
}

std::string NumberCounterMotionTween::Format(float number) const
{
    // SpecificUpdate passes a whole number when castToInt is set, so the rounding merely converts
    // it.
    return castToInt ? std::to_string(std::llround(number)) : StringFormatHelper::ToCultureNumber(number);
}

// castToInt still applies, as the fraction is dropped before this is called.
std::string LargeNumberCounterMotionTween::Format(float number) const
{
    constexpr int MAX_POWER_OF_TEN = 5;
    return StringFormatHelper::LargeNumberFormat(number, false, MAX_POWER_OF_TEN);
}

} // namespace Halberd
