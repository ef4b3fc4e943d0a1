#include "game/kit/toolkit/text/BestFitLines.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutTrial.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextCase.h"
#include "engine/ui/text/TextLayout.h"

#include <cmath>

namespace Halberd {

void BestFitLines::Describe(TypeBuilder<BestFitLines>& type)
{
    type.Property("lineHeight", &Self::LineHeight, &Self::SetLineHeight).Required();
}

LayoutSize BestFitLines::Measure(Axis axis)
{
    Text* text = Owner().GetComponent<Text>();
    if (axis == Axis::HORIZONTAL || !text) {
        return {};
    }
    const float width = GetRectTransform().Size().x;
    TextSettings settings = text->Settings();
    settings.richText = false;
    // Laid out in another language for a while, the text asks for the lines that its variant takes.
    const TextVariant* variant = LayoutTrial::VariantOf(*text);
    const std::string shown =
        variant ? RichText::StripTags(Cased(variant->text, settings.textCase, true)) : text->SeenText();
    if (variant && variant->font) {
        settings.font = variant->font;
    }
    if (TextLayout(shown, settings, {0, 0, width, _lineHeight}).GetFault() == TextLayout::Fault::NONE) {
        return {.min = _lineHeight, .preferred = _lineHeight};
    }
    settings.fontSize = settings.minFontSize;
    settings.bestFit = false;
    // Rounded up, so that the last line is not taken for one that the box cuts.
    const float lines = std::max(_lineHeight, std::ceil(TextLayout::Measure(shown, settings, width).y));
    return {.min = lines, .preferred = lines};
}

} // namespace Halberd
