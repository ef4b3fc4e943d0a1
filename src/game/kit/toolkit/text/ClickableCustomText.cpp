/*
 * Turns anchors in the text into coloured words and opens the target of the one that is tapped.
 * One rewriting step yields both the text to show and, for each anchor, the byte range of its
 * words in that text. ShownText and Variants use the text, OnPointerClick the ranges. No links are
 * kept between calls: a click rewrites GetText() again, so its ranges fit the layout only as long
 * as both sides go through RewriteLinks.
 */
#include "game/kit/toolkit/text/ClickableCustomText.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/device/Application.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/RectTransform.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr std::string_view ANCHOR_START = "<a href=";
constexpr std::string_view ANCHOR_END = "</a>";
// Where the first of these stands decides the case: a '>' ends a target, while a blank or line
// break before it makes the whole tag plain text.
constexpr std::string_view TARGET_ENDERS = "> \t\n\r\v\f";
constexpr size_t NOT_FOUND = std::string_view::npos;

// Both views point into the text given to ReadAnchor and are valid only as long as that text
// lives.
struct AnchorTag
{
    std::string_view target;
    std::string_view words;
    /// The offset behind its closing tag.
    size_t end = 0;
};

struct HrefLinkData
{
    /// The bytes of its words in the rewritten text.
    int startIndex = 0;
    // Exclusive: the offset just behind the last byte of the words.
    int endIndex = 0;
    std::string name;
};

struct LinkedText
{
    std::string shown;
    std::vector<HrefLinkData> links;
};

// `offset` must lie inside the text. A tag that the end of the text cuts short does not match,
// since substr then yields fewer bytes than the tag has.
bool HasTagAt(std::string_view text, size_t offset, std::string_view tag)
{
    return text[offset] == '<' && Unicode::EqualsIgnoreCase(text.substr(offset, tag.size()), tag);
}

/// An anchor has a target without blanks, and is closed on its own line.
std::optional<AnchorTag> ReadAnchor(std::string_view text, size_t offset)
{
    if (!HasTagAt(text, offset, ANCHOR_START)) {
        return std::nullopt;
    }
    const size_t targetStart = offset + ANCHOR_START.size();
    const size_t targetEnd = text.find_first_of(TARGET_ENDERS, targetStart);
    // An empty target counts as no anchor, too.
    if (targetEnd == NOT_FOUND || targetEnd == targetStart || text[targetEnd] != '>') {
        return std::nullopt;
    }
    const size_t wordsStart = targetEnd + 1;
    for (size_t wordsEnd = wordsStart; wordsEnd < text.size() && text[wordsEnd] != '\n'; ++wordsEnd) {
        // The first closing tag wins, so an anchor opened within the words stays among them as
        // plain characters.
        if (HasTagAt(text, wordsEnd, ANCHOR_END)) {
            return AnchorTag{.target = text.substr(targetStart, targetEnd - targetStart),
                             .words = text.substr(wordsStart, wordsEnd - wordsStart),
                             .end = wordsEnd + ANCHOR_END.size()};
        }
    }
    return std::nullopt;
}

// "Go <a href=x>here</a>" becomes "Go <color=#0DDE9F>here</color>" with one link from 18 to 22:
// three bytes of "Go ", fifteen of the colour tag, then four of words.
LinkedText RewriteLinks(std::string_view text)
{
    LinkedText result;
    for (size_t offset = 0; offset < text.size();) {
        const std::optional<AnchorTag> anchor = ReadAnchor(text, offset);
        if (!anchor) {
            // Only one byte is passed over, so an anchor that begins inside a broken tag is still
            // found.
            result.shown += text[offset++];
            continue;
        }
        result.shown += fmt::format("<color={}>", ClickableCustomText::HYPERLINK_COLOR);
        // Taken behind the colour tag, so that the range covers the words alone.
        const int start = Count(result.shown);
        result.shown += anchor->words;
        result.links.push_back({start, Count(result.shown), std::string(anchor->target)});
        result.shown += "</color>";
        offset = anchor->end;
    }
    return result;
}

/// The text may come from a server or another player.
void OpenIfWebAddress(const std::string& address)
{
    if (address.starts_with("http://") || address.starts_with("https://")) {
        Global<Application>().OpenUrl(address);
    }
}

} // namespace

void ClickableCustomText::OnPointerClick(const PointerEvent& event)
{
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(event.position, event.pressHit.camera.Get());
    if (!point) {
        return;
    }
    const auto containsPoint = [&](const Rect& box) { return box.Contains(*point); };
    for (const HrefLinkData& link : RewriteLinks(GetText()).links) {
        // The words may take several boxes, and a tap in one of them is enough.
        if (std::ranges::any_of(GetLayout().BoxesOf(link.startIndex, link.endIndex), containsPoint)) {
            OpenIfWebAddress(Unicode::ToLower(link.name));
            return;
        }
    }
}

std::vector<TextVariant> ClickableCustomText::Variants()
{
    std::vector<TextVariant> variants = CustomText::Variants();
    for (TextVariant& variant : variants) {
        variant.text = RewriteLinks(variant.text).shown;
        for (std::string& other : variant.others) {
            other = RewriteLinks(other).shown;
        }
    }
    return variants;
}

std::string ClickableCustomText::ShownText()
{
    return RewriteLinks(GetText()).shown;
}

} // namespace Halberd
