#include "engine/ui/text/TextFitCheck.h"

#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextCase.h"

#include <fmt/format.h>

#include <cmath>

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

/// A box that a layout row gives no size along an axis has none, give or take its rounding.
constexpr float NO_EXTENT = 0.01f;
/// In units of the canvas. A glyph's picture has a clear rim of a pixel around it, and its own edge is faint.
constexpr float INK_TOLERANCE = 2;

bool HasExtent(float size)
{
    return std::abs(size) > NO_EXTENT;
}

/// The text's rectangle, with the extent of the nearest ancestor that has some along an axis where it has none.
Rect RoomOf(const RectTransform& rect)
{
    Rect room = rect.LocalRect();
    bool hasWidth = HasExtent(room.width);
    bool hasHeight = HasExtent(room.height);
    for (const RectTransform* ancestor = rect.Parent(); ancestor && !(hasWidth && hasHeight);
         ancestor = ancestor->Parent()) {
        const Rect bounds = ancestor->BoundsIn(rect.GetTransform());
        if (!hasWidth && HasExtent(bounds.width)) {
            room.x = bounds.x;
            room.width = bounds.width;
            hasWidth = true;
        }
        if (!hasHeight && HasExtent(bounds.height)) {
            room.y = bounds.y;
            room.height = bounds.height;
            hasHeight = true;
        }
    }
    return room;
}

bool StandsOut(const Rect& ink, const Rect& room)
{
    return ink.x < room.x - INK_TOLERANCE || ink.XMax() > room.XMax() + INK_TOLERANCE ||
           ink.y < room.y - INK_TOLERANCE || ink.YMax() > room.YMax() + INK_TOLERANCE;
}

/// Broken words and cut lines are seen whatever the room; a text laid out larger than its box only where its glyphs
/// leave the room.
bool IsSeenShort(Text& text, TextLayout::Fault fault, const Rect& ink)
{
    switch (fault) {
    case TextLayout::Fault::BROKEN_WORD:
    case TextLayout::Fault::CUT:
        return true;
    case TextLayout::Fault::OVERRUN:
        return StandsOut(ink, RoomOf(text.GetRectTransform()));
    case TextLayout::Fault::NONE:
        break;
    }
    return false;
}

} // namespace

void TextFitCheck::Inspect(Text& text, const Rect& ink)
{
    if (!std::exchange(_isListening, true)) {
        Global<CanvasSystem>().meshesFilled.Add({this, &TextFitCheck::Review});
    }
    std::erase_if(_suspects, [&](const Suspect& suspect) { return suspect.text == Handle<Text>(&text); });
    const TextLayout& layout = text.GetLayout();
    if (layout.GetFault() != TextLayout::Fault::NONE) {
        _suspects.push_back({.text = &text,
                             .shown = text.GetText(),
                             .box = text.GetRectTransform().LocalRect(),
                             .seen = text.SeenText(),
                             .fault = layout.GetFault(),
                             .fontSize = layout.FontSize(),
                             .ink = ink,
                             .frame = Time::FrameCount()});
    }
    AddVariants(text);
}

void TextFitCheck::AddVariants(Text& text)
{
    const Rect& box = text.GetRectTransform().LocalRect();
    for (TextVariant& variant : text.Variants()) {
        const TextLayout layout = text.LayoutOf(variant, box);
        if (layout.GetFault() == TextLayout::Fault::NONE) {
            continue;
        }
        const bool isOverrun = layout.GetFault() == TextLayout::Fault::OVERRUN;
        _suspects.push_back({.text = &text,
                             .shown = text.GetText(),
                             .box = box,
                             .label = std::move(variant.label),
                             .seen = RichText::StripTags(Cased(variant.text, text.Settings().textCase, true)),
                             .fault = layout.GetFault(),
                             .fontSize = layout.FontSize(),
                             .ink = isOverrun ? text.InkOf(layout) : Rect(),
                             .frame = Time::FrameCount()});
    }
}

void TextFitCheck::Report(const Suspect& suspect)
{
    const std::string language = suspect.label.empty() ? "" : fmt::format("[{}] ", suspect.label);
    std::string report = fmt::format("{} {}{}: \"{}\" ({}, in a box of {:.0f} by {:.0f} at size {})", REPORT, language,
                                     suspect.text->Owner().Path(), suspect.seen, Describe(suspect.fault),
                                     suspect.box.width, suspect.box.height, suspect.fontSize);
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
        if (isUnchanged && text->Owner().IsActiveInHierarchy() && IsSeenShort(*text, suspect.fault, suspect.ink)) {
            Report(suspect);
        }
    }
    _suspects = std::move(standing);
}

} // namespace Engine
