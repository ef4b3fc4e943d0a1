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

constexpr char32_t FIRST_STRONG_ISOLATE = 0x2068;
constexpr char32_t POP_DIRECTIONAL_ISOLATE = 0x2069;

using Resolver = std::unique_ptr<UBiDi, decltype(&ubidi_close)>;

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

/// What raises a character to an odd level, or a number above its own, in a text without any other: a strong
/// right-to-left letter (P2, P3 and W3 for Arabic's), an embedding, override or isolate that reads right to left (X2,
/// X4, X5a), and an Arabic number, which I1 raises two levels and N1 reads as right to left beside another. Without
/// one, every paragraph is at level 0 (P3), a European number after none but left-to-right letters reads as one (W7),
/// blanks and punctuation take the level of their paragraph or embedding (N1, N2), and no character is raised (I1):
/// every character stands at an even level, and no line reverses any (L2).
bool AsksForRightToLeft(char32_t character)
{
    switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE:
    case U_ARABIC_NUMBER:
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
        // The paragraph's first strong character reads right to left, so it is at level 1 (P2, P3), and an Arabic
        // letter counts as a Hebrew one (W3). No letter raises another level (I2).
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            hasRightToLeft = true;
            break;
        // A mark takes the direction of the character before it, or of the paragraph at its start (W1).
        case U_DIR_NON_SPACING_MARK:
        // A joiner or another character that the algorithm passes over takes no part in it (X9), and shows nowhere.
        case U_BOUNDARY_NEUTRAL:
        // Without a number, a separator or terminator of one is punctuation like any other (W4, W5, W6).
        case U_COMMON_NUMBER_SEPARATOR:
        case U_EUROPEAN_NUMBER_SEPARATOR:
        case U_EUROPEAN_NUMBER_TERMINATOR:
        // Blanks and punctuation between right-to-left letters, or the paragraph's ends, read right to left (N1),
        // and a bracket with them (N0); at the end of the line and before a tab, they take the paragraph's level
        // (L1), which is 1 too.
        case U_WHITE_SPACE_NEUTRAL:
        case U_SEGMENT_SEPARATOR:
        case U_OTHER_NEUTRAL:
            break;
        default:
            return false;
        }
    }
    return hasRightToLeft;
}

bool SeparatesParagraphs(char32_t character)
{
    return u_charDirection(static_cast<UChar32>(character)) == U_BLOCK_SEPARATOR;
}

bool SeparatesSegments(char32_t character)
{
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
    return direction == U_SEGMENT_SEPARATOR || direction == U_BLOCK_SEPARATOR;
}

} // namespace

bool HasRightToLeft(std::u32string_view text)
{
    // Most texts have none of the few blocks where such a character stands, so they cost no look-up.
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
    std::string isolated;
    Utf8::Append(isolated, FIRST_STRONG_ISOLATE);
    isolated.append(text);
    Utf8::Append(isolated, POP_DIRECTIONAL_ISOLATE);
    return isolated;
}

Levels ResolveLevels(std::u32string_view text, Paragraphs paragraphs)
{
    const bool isIsolated = paragraphs == Paragraphs::ISOLATED;
    if (ReadsRightToLeftThroughout(text)) {
        return {.ofCharacters = std::vector<std::uint8_t>(text.size(), 1),
                .ofParagraphs = std::vector<std::uint8_t>(text.size(), isIsolated ? 0 : 1)};
    }
    // The algorithm keeps its room from text to text, so each thread keeps its own.
    thread_local const Resolver RESOLVER(ubidi_open(), ubidi_close);
    std::u16string units;
    units.reserve(text.size() + 2);
    const auto add = [&units](char32_t character) {
        if (U16_LENGTH(character) == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(character)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(character)));
        }
    };
    // An isolate ends with its paragraph, so each paragraph of an isolated text opens one of its own.
    std::vector<int> firstUnits;
    firstUnits.reserve(text.size());
    if (isIsolated) {
        add(FIRST_STRONG_ISOLATE);
    }
    for (const char32_t character : text) {
        const bool endsIsolate = isIsolated && SeparatesParagraphs(character);
        if (endsIsolate) {
            add(POP_DIRECTIONAL_ISOLATE);
        }
        firstUnits.push_back(static_cast<int>(units.size()));
        add(character);
        if (endsIsolate) {
            add(FIRST_STRONG_ISOLATE);
        }
    }
    if (isIsolated) {
        add(POP_DIRECTIONAL_ISOLATE);
    }
    Levels levels;
    if (text.empty()) {
        return levels;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UBiDiLevel paragraphLevel = isIsolated ? UBIDI_LTR : UBIDI_DEFAULT_LTR;
    ubidi_setPara(RESOLVER.get(), units.data(), static_cast<int32_t>(units.size()), paragraphLevel, nullptr, &status);
    const UBiDiLevel* unitLevels = ubidi_getLevels(RESOLVER.get(), &status);
    Check(status);
    levels.ofCharacters.reserve(text.size());
    for (const int unit : firstUnits) {
        levels.ofCharacters.push_back(unitLevels[unit]);
    }

    levels.ofParagraphs.reserve(text.size());
    const int32_t paragraphCount = ubidi_countParagraphs(RESOLVER.get());
    for (int32_t paragraph = 0; paragraph < paragraphCount; ++paragraph) {
        int32_t limit = 0;
        UBiDiLevel level = 0;
        ubidi_getParagraphByIndex(RESOLVER.get(), paragraph, nullptr, &limit, &level, &status);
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
