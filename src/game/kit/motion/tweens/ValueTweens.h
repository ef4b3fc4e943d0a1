#pragma once

#include "game/kit/motion/tweens/RangeMotionTween.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

// A `target` that is unset is looked for on the tween's own object.
namespace Halberd {

/// Fills an image evenly, whatever the curve.
class FillAmountMotionTween final : public RangeMotionTween<float>
{
    DECLARE_TYPE(FillAmountMotionTween, RangeMotionTween<float>);

public:
    static void Describe(TypeBuilder<FillAmountMotionTween>& type);

    void SpecificUpdate(float value) override;

    Handle<Image> target;
};

/// Moves a slider, which tells its listeners.
class SliderMotionTween final : public RangeMotionTween<float>
{
    DECLARE_TYPE(SliderMotionTween, RangeMotionTween<float>);

public:
    static void Describe(TypeBuilder<SliderMotionTween>& type);

    SliderMotionTween() { to = 1; }

    void SpecificUpdate(float value) override;

    Handle<Slider> target;
};

/// Counts in a text evenly, whatever the curve.
class NumberCounterMotionTween : public RangeMotionTween<float>
{
    DECLARE_TYPE(NumberCounterMotionTween, RangeMotionTween<float>);

public:
    static void Describe(TypeBuilder<NumberCounterMotionTween>& type);

    void SpecificUpdate(float value) override;

    Handle<Text> target;
    bool castToInt = true;

protected:
    virtual std::string Format(float number) const;
};

/// Counts in the short form of large numbers.
class LargeNumberCounterMotionTween final : public NumberCounterMotionTween
{
    DECLARE_TYPE(LargeNumberCounterMotionTween, NumberCounterMotionTween);

    std::string Format(float number) const override;
};

} // namespace Halberd
