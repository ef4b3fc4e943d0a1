#pragma once

#include "game/kit/motion/tweens/RangeMotionTween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
class Text;
} // namespace Engine

// A `target` that is unset is looked for on the tween's own object.
namespace Halberd {

/// Fades a graphic through its renderer alpha, and leaves its colour alone.
class AlphaMotionTween final : public RangeMotionTween<float>
{
    DECLARE_TYPE(AlphaMotionTween, RangeMotionTween<float>);

public:
    static void Describe(TypeBuilder<AlphaMotionTween>& type);

    AlphaMotionTween() { to = 1; }

    void SpecificUpdate(float value) override;

    Handle<Graphic> target;
};

/// Fades the canvas group of its own object.
class CanvasGroupMotionTween final : public RangeMotionTween<float>
{
    DECLARE_TYPE(CanvasGroupMotionTween, RangeMotionTween<float>);

public:
    void SpecificUpdate(float value) override;
};

/// Fades its target, or its own canvas group if it has one.
class CanvasGroupMotionTween2 final : public RangeMotionTween<float>
{
    DECLARE_TYPE(CanvasGroupMotionTween2, RangeMotionTween<float>);

public:
    static void Describe(TypeBuilder<CanvasGroupMotionTween2>& type);

    void SpecificUpdate(float value) override;

    Handle<CanvasGroup> target;
};

/// Tints the graphic of its own object evenly, whatever the curve.
class ColorMotionTween final : public RangeMotionTween<Color>
{
    DECLARE_TYPE(ColorMotionTween, RangeMotionTween<Color>);

public:
    ColorMotionTween() { from = to = Color::WHITE; }

    void SpecificUpdate(float value) override;
};

/// Fades a sprite renderer's colour.
class SpriteRendererAlphaMotionTween final : public RangeMotionTween<float>
{
    DECLARE_TYPE(SpriteRendererAlphaMotionTween, RangeMotionTween<float>);

public:
    static void Describe(TypeBuilder<SpriteRendererAlphaMotionTween>& type);

    void SpecificUpdate(float value) override;

    Handle<SpriteRenderer> target;
};

/// Fades the colour of a text, such as one that stands in the world.
class TextMeshAlphaMotionTween final : public RangeMotionTween<float>
{
    DECLARE_TYPE(TextMeshAlphaMotionTween, RangeMotionTween<float>);

public:
    static void Describe(TypeBuilder<TextMeshAlphaMotionTween>& type);

    void SpecificUpdate(float value) override;

    Handle<Text> target;
};

} // namespace Halberd
