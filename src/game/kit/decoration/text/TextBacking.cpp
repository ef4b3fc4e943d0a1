/*
 * Each late update measures the text's lines through AroundLines, then turns that rectangle into
 * the plate's offsets, using the graphic that OnCreate found.
 */
#include "game/kit/decoration/text/TextBacking.h"

#include "base/types/MathCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"

namespace Halberd {

void TextBacking::Describe(TypeBuilder<TextBacking>& type)
{
    type.Field("text", &Self::_text).Required();
    type.Field("margin", &Self::_margin);
}

std::optional<Rect> TextBacking::AroundLines(const TextLayout& layout, Vector2 margin)
{
    std::optional<Rect> around;
    for (const TextLayout::Line& line : layout.Lines()) {
        // A line without width shows nothing, and its box would stretch the plate over empty
        // space.
        if (line.box.width <= 0) {
            continue;
        }
        around = around ? Rect::FromMinMax(Math::Min(around->Min(), line.box.Min()),
                                           Math::Max(around->Max(), line.box.Max()))
                        : line.box;
    }
    if (!around) {
        return std::nullopt;
    }
    // Boxes from (0, 0) to (100, 20) and from (0, 20) to (60, 40) join to (0, 0)-(100, 40); a
    // margin of (16, 6) makes that (-16, -6)-(116, 46).
    return Rect::FromMinMax(around->Min() - margin, around->Max() + margin);
}

void TextBacking::OnCreate()
{
    _plate = &Owner().RequireComponent<Graphic>();
}

void TextBacking::OnLateUpdate()
{
    Text& text = *_text;
    const std::optional<Rect> around =
        text.IsActiveAndEnabled() ? AroundLines(text.GetLayout(), _margin) : std::optional<Rect>();
    // Only the graphic is switched off, so this method keeps running and can switch it on again.
    _plate->SetEnabled(around.has_value());
    if (!around) {
        return;
    }
    // Siblings share the parent's rectangle, so with the text's anchors the plate's offsets are the text's own, moved
    // by where the lines stand in the text's rectangle.
    const RectTransform& shown = text.GetRectTransform();
    RectTransform& plate = RectTransform::Of(Owner());
    plate.SetAnchors(shown.AnchorMin(), shown.AnchorMax());
    plate.SetPivot(shown.Pivot());
    // With an offset of 10 and a local minimum of -50 the corner is 60, so an edge at -30 gets an
    // offset of 30.
    const Vector2 corner = shown.OffsetMin() - shown.LocalRect().Min();
    plate.SetOffsets(corner + around->Min(), corner + around->Max());
    _plate->SetRendererAlpha(text.RendererAlpha());
}

} // namespace Halberd
