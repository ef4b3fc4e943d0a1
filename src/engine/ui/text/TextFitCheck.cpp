#include "engine/ui/text/TextFitCheck.h"

#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasSystem.h"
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
    if (!std::exchange(_isListening, true)) {
        Global<CanvasSystem>().meshesFilled.Add({this, &TextFitCheck::Review});
    }
    std::erase_if(_suspects, [&](const Suspect& suspect) { return suspect.text == Handle<Text>(&text); });
    if (text.GetLayout().GetFault() != TextLayout::Fault::NONE) {
        _suspects.push_back({&text, text.GetText(), text.GetRectTransform().LocalRect(), Time::FrameCount()});
    }
}

void TextFitCheck::Report(Text& text)
{
    const TextLayout& layout = text.GetLayout();
    const Rect& box = text.GetRectTransform().LocalRect();
    std::string report =
        fmt::format("Text does not fit: {}: \"{}\" ({}, in a box of {:.0f} by {:.0f} at size {})", text.Owner().Path(),
                    text.SeenText(), Describe(layout.GetFault()), box.width, box.height, layout.FontSize());
    if (_reported.insert(report).second) {
        Console::Warning(report);
    }
}

void TextFitCheck::Review()
{
    const int frame = Time::FrameCount();
    std::vector<Suspect> standing;
    for (const Suspect& suspect : _suspects) {
        if (suspect.frame >= frame) {
            standing.push_back(suspect);
            continue;
        }
        Text* text = suspect.text.Get();
        const bool isUnchanged =
            text && text->GetText() == suspect.shown && text->GetRectTransform().LocalRect() == suspect.box;
        if (isUnchanged && text->Owner().IsActiveInHierarchy() &&
            text->GetLayout().GetFault() != TextLayout::Fault::NONE) {
            Report(*text);
        }
    }
    _suspects = std::move(standing);
}

} // namespace Engine
