/*
 * Writes an alpha or a colour to a component on each update, computed afresh from the progress and
 * the range, with no state kept in between. The alpha tweens follow the curve but stay within the
 * range.
 */
#include "game/kit/motion/tweens/ColorTweens.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

void AlphaMotionTween::Describe(TypeBuilder<AlphaMotionTween>& type)
{
    type.Field("target", &Self::target);
}

void AlphaMotionTween::SpecificUpdate(float value)
{
    Target(target).SetRendererAlpha(Eased(value));
}

void CanvasGroupMotionTween::SpecificUpdate(float value)
{
    Owner().RequireComponent<CanvasGroup>().SetAlpha(Eased(value));
}

void CanvasGroupMotionTween2::Describe(TypeBuilder<CanvasGroupMotionTween2>& type)
{
    type.Field("target", &Self::target);
}

void CanvasGroupMotionTween2::SpecificUpdate(float value)
{
    // Having no canvas group is allowed here and the update then does nothing, whereas
    // CanvasGroupMotionTween requires one.
    if (CanvasGroup* group = FindTarget(target)) {
        group->SetAlpha(Eased(value));
    }
}

void ColorMotionTween::SpecificUpdate(float value)
{
    // Replaces the whole colour, alpha included, so it overrides a fade made through the same
    // colour.
    Owner().RequireComponent<Graphic>().SetColor(Linear(value));
}

void SpriteRendererAlphaMotionTween::Describe(TypeBuilder<SpriteRendererAlphaMotionTween>& type)
{
    type.Field("target", &Self::target);
}

void SpriteRendererAlphaMotionTween::SpecificUpdate(float value)
{
    // Red, green and blue keep their values.
    Target(target).color.a = Eased(value);
}

void TextMeshAlphaMotionTween::Describe(TypeBuilder<TextMeshAlphaMotionTween>& type)
{
    type.Field("target", &Self::target);
}

void TextMeshAlphaMotionTween::SpecificUpdate(float value)
{
    Target(target).SetAlpha(Eased(value));
}

} // namespace Halberd
