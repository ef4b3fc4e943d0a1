#include "engine/ui/text/TextFitCheck.h"

#include "base/log/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::string_view Describe(TextLayout::Fault fault)
{
    switch (fault) {
    case TextLayout::Fault::BROKEN_WORD:
        return "a word is broken over two lines";
    case TextLayout::Fault::CUT:
        return "its last lines are cut";
    case TextLayout::Fault::OVERRUN:
        return "it runs out of its box";
    case TextLayout::Fault::NONE:
        break;
    }
    return "";
}

} // namespace

void TextFitCheck::Inspect(Text& text)
{
    const TextLayout::Fault fault = text.GetLayout().GetFault();
    if (fault == TextLayout::Fault::NONE) {
        return;
    }
    const Rect& box = text.GetRectTransform().LocalRect();
    std::string report =
        fmt::format("Text does not fit: {}: \"{}\" ({}, in a box of {:.0f} by {:.0f} at size {})", text.Owner().Path(),
                    text.SeenText(), Describe(fault), box.width, box.height, text.GetLayout().FontSize());
    if (_reported.insert(report).second) {
        Console::Warning(report);
    }
}

} // namespace Engine
