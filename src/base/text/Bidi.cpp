#include "base/text/Bidi.h"

#include "base/Error.h"
#include "base/text/Utf8.h"

#include <memory>
#include <string>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace Base::Bidi {
namespace {

constexpr std::string_view FIRST_STRONG_ISOLATE = "\u2068";
constexpr std::string_view POP_DIRECTIONAL_ISOLATE = "\u2069";

using Paragraphs = std::unique_ptr<UBiDi, decltype(&ubidi_close)>;

void Check(UErrorCode status)
{
    if (U_FAILURE(status)) {
        throw InvalidOperationError(std::string("Unicode data is unavailable: ") + u_errorName(status));
    }
}

/// The blocks of the scripts that read right to left, of their presentation forms, and of the marks, embeddings,
/// overrides and isolates, so that Latin, Chinese or Japanese costs no look-up.
bool MayAskForRightToLeft(char32_t character)
{
    if (character < 0x0590) {
        return false;
    }
    return character <= 0x08FF || (character >= 0x200F && character <= 0x2067) ||
           (character >= 0xFB1D && character <= 0xFEFF) || (character >= 0x10800 && character <= 0x10FFF) ||
           (character >= 0x1E800 && character <= 0x1EFFF);
}

bool AsksForRightToLeft(char32_t character)
{
    switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE:
        return true;
    default:
        return false;
    }
}

/// A blank, an isolate, or a character that the algorithm passes over, such as a joiner or an embedding.
bool HangsAtLineEnd(char32_t character)
{
    switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_WHITE_SPACE_NEUTRAL:
    case U_LEFT_TO_RIGHT_ISOLATE:
    case U_RIGHT_TO_LEFT_ISOLATE:
    case U_FIRST_STRONG_ISOLATE:
    case U_POP_DIRECTIONAL_ISOLATE:
    case U_BOUNDARY_NEUTRAL:
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_POP_DIRECTIONAL_FORMAT:
        return true;
    default:
        return false;
    }
}

/// Whether the text holds a character that reads right to left, and besides them only marks, blanks and punctuation
/// that take the direction of what stands around them: no letter that reads left to right, no number, and no paragraph
/// separator, embedding, override or isolate. Every character of such a text stands at level 1, in one paragraph that
/// reads right to left, as most Persian, Arabic and Hebrew texts do, without the whole algorithm.
bool ReadsRightToLeftThroughout(std::u32string_view text)
{
    bool hasRightToLeft = false;
    for (const char32_t character : text) {
        switch (u_charDirection(static_cast<UChar32>(character))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            hasRightToLeft = true;
            break;
        case U_DIR_NON_SPACING_MARK:
        case U_BOUNDARY_NEUTRAL:
        case U_WHITE_SPACE_NEUTRAL:
        case U_SEGMENT_SEPARATOR:
        case U_OTHER_NEUTRAL:
        case U_COMMON_NUMBER_SEPARATOR:
        case U_EUROPEAN_NUMBER_SEPARATOR:
        case U_EUROPEAN_NUMBER_TERMINATOR:
            break;
        default:
            return false;
        }
    }
    return hasRightToLeft;
}

bool SeparatesSegments(char32_t character)
{
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
    return direction == U_SEGMENT_SEPARATOR || direction == U_BLOCK_SEPARATOR;
}

} // namespace

bool HasRightToLeft(std::u32string_view text)
{
    for (const char32_t character : text) {
        if (MayAskForRightToLeft(character) && AsksForRightToLeft(character)) {
            return true;
        }
    }
    return false;
}

std::string Isolate(std::string_view text)
{
    if (!HasRightToLeft(Utf8::Decode(text))) {
        return std::string(text);
    }
    return std::string(FIRST_STRONG_ISOLATE).append(text).append(POP_DIRECTIONAL_ISOLATE);
}

Levels ResolveLevels(std::u32string_view text)
{
    if (ReadsRightToLeftThroughout(text)) {
        return {.ofCharacters = std::vector<std::uint8_t>(text.size(), 1),
                .ofParagraphs = std::vector<std::uint8_t>(text.size(), 1)};
    }
    // The algorithm keeps its room from text to text, so each thread keeps its own.
    thread_local const Paragraphs PARAGRAPHS(ubidi_open(), ubidi_close);
    std::u16string units;
    units.reserve(text.size());
    std::vector<int> firstUnits;
    firstUnits.reserve(text.size());
    for (const char32_t character : text) {
        firstUnits.push_back(static_cast<int>(units.size()));
        if (U16_LENGTH(character) == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(character)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(character)));
        }
    }
    Levels levels;
    if (text.empty()) {
        return levels;
    }
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(PARAGRAPHS.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    const UBiDiLevel* unitLevels = ubidi_getLevels(PARAGRAPHS.get(), &status);
    Check(status);
    levels.ofCharacters.reserve(text.size());
    for (const int unit : firstUnits) {
        levels.ofCharacters.push_back(unitLevels[unit]);
    }

    levels.ofParagraphs.reserve(text.size());
    const int32_t paragraphs = ubidi_countParagraphs(PARAGRAPHS.get());
    for (int32_t paragraph = 0; paragraph < paragraphs; ++paragraph) {
        int32_t limit = 0;
        UBiDiLevel level = 0;
        ubidi_getParagraphByIndex(PARAGRAPHS.get(), paragraph, nullptr, &limit, &level, &status);
        Check(status);
        while (levels.ofParagraphs.size() < text.size() && firstUnits[levels.ofParagraphs.size()] < limit) {
            levels.ofParagraphs.push_back(level);
        }
    }
    return levels;
}

void ResetLineEnd(std::u32string_view line, std::uint8_t paragraphLevel, std::span<std::uint8_t> levels)
{
    bool isAtEnd = true;
    for (std::size_t index = line.size(); index-- > 0;) {
        if (SeparatesSegments(line[index])) {
            levels[index] = paragraphLevel;
            isAtEnd = true;
        } else if (isAtEnd && HangsAtLineEnd(line[index])) {
            levels[index] = paragraphLevel;
        } else {
            isAtEnd = false;
        }
    }
}

std::vector<int> VisualOrder(std::span<const std::uint8_t> levels)
{
    std::vector<int> order(levels.size());
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
    return order;
}

} // namespace Base::Bidi
