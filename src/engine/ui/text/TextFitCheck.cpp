#include "engine/ui/text/TextFitCheck.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutTrial.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextCase.h"

#include <fmt/format.h>

#include <algorithm>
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

/// The box, with the extent of the nearest ancestor of the text that has some along an axis where it has none.
Rect RoomOf(const RectTransform& rect, const Rect& box)
{
    Rect room = box;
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

/// Whether the text fills a masked view that it is moved about in, as an entry moves its line to keep the caret in
/// sight: the mask hides what it scrolls past by design.
bool ScrollsInItsMask(const RectTransform& rect, const Rect& box)
{
    const RectTransform* view = rect.Parent();
    if (!view || !FindEnabled<RectMask>(view->Owner())) {
        return false;
    }
    const Vector2 difference = view->Size() - box.Size();
    return std::abs(difference.x) <= NO_EXTENT && std::abs(difference.y) <= NO_EXTENT;
}

/// Broken words and cut lines are seen whatever the room; a text laid out larger than its box only where its glyphs
/// leave the room, and not where it scrolls in a mask.
bool IsSeenShort(const Text& text, TextLayout::Fault fault, const Rect& box, const Rect& ink)
{
    const RectTransform& rect = text.GetRectTransform();
    switch (fault) {
    case TextLayout::Fault::BROKEN_WORD:
    case TextLayout::Fault::CUT:
        return true;
    case TextLayout::Fault::OVERRUN:
        return StandsOut(ink, RoomOf(rect, box)) && !ScrollsInItsMask(rect, box);
    case TextLayout::Fault::NONE:
        break;
    }
    return false;
}

bool HasLetter(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        if (Unicode::IsLetter(Utf8::Next(text, offset))) {
            return true;
        }
    }
    return false;
}

const TextVariant* FindVariant(const std::vector<TextVariant>& variants, std::string_view label)
{
    const auto found = std::ranges::find(variants, label, &TextVariant::label);
    return found == variants.end() ? nullptr : &*found;
}

} // namespace

RectTransform* TextFitCheck::SizedFrom(Text& text)
{
    RectTransform& rect = text.GetRectTransform();
    RectTransform& root = Layout::OutermostGroupAround(rect);
    return &root != &rect || FindEnabled<LayoutController>(text.Owner()) ? &root : nullptr;
}

void TextFitCheck::Inspect(Text& text, const Rect& ink)
{
    if (!std::exchange(_isListening, true)) {
        Global<CanvasSystem>().meshesFilled.Add({this, &TextFitCheck::Review});
    }
    const Handle<Text> handle(&text);
    std::erase_if(_suspects, [&](const Suspect& suspect) { return suspect.seen.text == handle; });
    std::erase_if(_laidOut, [&](const Seen& seen) { return seen.text == handle; });
    const Seen seen = {handle, text.GetText(), text.GetRectTransform().LocalRect(), Time::FrameCount()};
    _laidOut.push_back(seen);
    const TextLayout& layout = text.GetLayout();
    if (layout.GetFault() != TextLayout::Fault::NONE) {
        _suspects.push_back({seen, {{}, text.SeenText(), layout.GetFault(), layout.FontSize(), seen.box, ink}});
    }
}

void TextFitCheck::Report(Text& text, const Shortfall& shortfall)
{
    const std::string language = shortfall.label.empty() ? "" : fmt::format("[{}] ", shortfall.label);
    std::string report = fmt::format("{} {}{}: \"{}\" ({}, in a box of {:.0f} by {:.0f} at size {})", REPORT, language,
                                     text.Owner().Path(), shortfall.seen, Describe(shortfall.fault),
                                     shortfall.box.width, shortfall.box.height, shortfall.fontSize);
    if (_reported.insert(report).second) {
        Console::Warning(report);
    }
}

void TextFitCheck::Review()
{
    const int frame = Time::FrameCount();
    // Standing as it was laid out, a frame later.
    auto isStanding = [&](const Seen& seen) {
        const Text* text = seen.text.Get();
        return text && text->GetText() == seen.shown && text->GetRectTransform().LocalRect() == seen.box &&
               text->Owner().IsActiveInHierarchy();
    };
    std::vector<Suspect> suspects;
    for (const Suspect& suspect : std::exchange(_suspects, {})) {
        if (suspect.seen.frame >= frame) {
            suspects.push_back(suspect);
        } else if (isStanding(suspect.seen)) {
            const Shortfall& shortfall = suspect.shortfall;
            Text& text = *suspect.seen.text;
            if (IsSeenShort(text, shortfall.fault, shortfall.box, shortfall.ink)) {
                Report(text, shortfall);
            }
        }
    }
    _suspects = std::move(suspects);

    std::vector<Seen> laidOut;
    std::vector<Text*> standing;
    for (Seen& seen : std::exchange(_laidOut, {})) {
        if (seen.frame >= frame) {
            laidOut.push_back(std::move(seen));
        } else if (isStanding(seen)) {
            standing.push_back(seen.text.Get());
        }
    }
    _laidOut = std::move(laidOut);
    JudgeVariants(standing);
}

void TextFitCheck::JudgeVariants(const std::vector<Text*>& texts)
{
    // Those whose boxes the same layout makes are laid out together in each language.
    std::vector<std::pair<RectTransform*, std::vector<Text*>>> byLayout;
    for (Text* text : texts) {
        const std::vector<TextVariant> variants = text->Variants();
        if (text->IsReadByGuessing()) {
            _readByGuessing.insert(text->SeenText());
        }
        if (variants.empty()) {
            if (!text->IsReadInOtherLanguages() && HasLetter(text->SeenText())) {
                _judgedInOneLanguage.insert(text->SeenText());
            }
            continue;
        }
        RectTransform* root = SizedFrom(*text);
        if (!root) {
            for (const TextVariant& variant : variants) {
                Judge(*text, variant, text->GetRectTransform().LocalRect());
            }
            continue;
        }
        const auto group = std::ranges::find(byLayout, root, &std::pair<RectTransform*, std::vector<Text*>>::first);
        if (group == byLayout.end()) {
            byLayout.push_back({root, {text}});
        } else {
            group->second.push_back(text);
        }
    }
    for (const auto& [root, judged] : byLayout) {
        JudgeInTrial(*root, judged);
    }
}

void TextFitCheck::JudgeInTrial(RectTransform& root, const std::vector<Text*>& texts)
{
    // Each text's variants by language, and the most readings that one of them has there: a trial of a further reading
    // has none of theirs to judge.
    std::vector<std::pair<std::string, std::size_t>> labels;
    std::vector<std::vector<TextVariant>> own;
    for (Text* text : texts) {
        own.push_back(text->Variants());
        for (const TextVariant& variant : own.back()) {
            const auto found = std::ranges::find(labels, variant.label, &std::pair<std::string, std::size_t>::first);
            if (found == labels.end()) {
                labels.emplace_back(variant.label, variant.others.size() + 1);
            } else {
                found->second = std::max(found->second, variant.others.size() + 1);
            }
        }
    }
    for (const auto& [label, readings] : labels) {
        // A text is short in the language if it is so in each of its readings, each laid out in a trial of its own.
        std::vector<std::optional<Shortfall>> shortfalls(texts.size());
        for (std::size_t reading = 0; reading < readings; ++reading) {
            std::vector<Rect> boxes;
            LayoutTrial::Run(root, LayoutTrial::Variants::InLanguage(label, reading), texts, [&] {
                for (Text* text : texts) {
                    boxes.push_back(text->GetRectTransform().LocalRect());
                }
            });
            for (std::size_t index = 0; index < texts.size(); ++index) {
                const TextVariant* variant = FindVariant(own[index], label);
                if (!variant || reading > variant->others.size() || (reading > 0 && !shortfalls[index])) {
                    continue;
                }
                std::optional<Shortfall> shortfall =
                    ShortfallOf(*texts[index], variant->Reading(reading), boxes[index]);
                if (reading == 0 || !shortfall) {
                    shortfalls[index] = std::move(shortfall);
                }
            }
        }
        for (std::size_t index = 0; index < texts.size(); ++index) {
            if (shortfalls[index]) {
                Report(*texts[index], *shortfalls[index]);
            }
        }
    }
}

void TextFitCheck::Judge(Text& text, const TextVariant& variant, const Rect& box)
{
    std::optional<Shortfall> shortfall = ShortfallOf(text, variant, box);
    for (std::size_t reading = 1; shortfall && reading <= variant.others.size(); ++reading) {
        if (!ShortfallOf(text, variant.Reading(reading), box)) {
            return;
        }
    }
    if (shortfall) {
        Report(text, *shortfall);
    }
}

std::optional<TextFitCheck::Shortfall> TextFitCheck::ShortfallOf(Text& text, const TextVariant& variant,
                                                                 const Rect& box)
{
    const TextLayout layout = text.LayoutOf(variant, box);
    const TextLayout::Fault fault = layout.GetFault();
    if (fault == TextLayout::Fault::NONE) {
        return std::nullopt;
    }
    const Rect ink = fault == TextLayout::Fault::OVERRUN ? text.InkOf(layout) : Rect();
    if (!IsSeenShort(text, fault, box, ink)) {
        return std::nullopt;
    }
    const std::string seen = RichText::StripTags(Cased(variant.text, text.Settings().textCase, true));
    return Shortfall{variant.label, seen, fault, layout.FontSize(), box, ink};
}

} // namespace Engine
