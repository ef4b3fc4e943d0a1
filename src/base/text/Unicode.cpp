#include "base/text/Unicode.h"

#include "base/Error.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace Base::Unicode {
namespace {

void Check(UErrorCode status)
{
    if (U_FAILURE(status)) {
        throw InvalidOperationError(std::string("Unicode data is unavailable: ") + u_errorName(status));
    }
}

/// The case of an ASCII character is that of the tables, without their look-up: the game's keys and most of its texts
/// are ASCII.
char AsciiUpper(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

char AsciiLower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

/// The length of the run of ASCII characters that begins the text.
std::size_t AsciiRun(std::string_view text)
{
    const auto end = std::ranges::find_if(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    return static_cast<std::size_t>(end - text.begin());
}

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32), char (*mapAscii)(char))
{
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        // A run of ASCII is copied whole and then changed where it lies.
        if (const std::size_t run = AsciiRun(text.substr(offset)); run > 0) {
            const std::size_t start = mapped.size();
            mapped.append(text, offset, run);
            std::ranges::transform(mapped.begin() + static_cast<std::ptrdiff_t>(start), mapped.end(),
                                   mapped.begin() + static_cast<std::ptrdiff_t>(start), mapAscii);
            offset += run;
        } else {
            Utf8::Append(mapped, map(Utf8::Next(text, offset)));
        }
    }
    return mapped;
}

std::unique_ptr<const icu::Collator> CreateCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    Check(status);
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

const icu::Collator& Collation()
{
    static const auto COLLATOR = CreateCollator();
    return *COLLATOR;
}

std::unique_ptr<icu::BreakIterator> CreateLineBreaker()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    Check(status);
    return breaker;
}

} // namespace

bool IsLetter(char32_t character)
{
    return u_isalpha(character);
}

bool IsDigit(char32_t character)
{
    return u_isdigit(character);
}

bool IsLetterOrDigit(char32_t character)
{
    return u_isalnum(character);
}

bool IsWhiteSpace(char32_t character)
{
    return u_isUWhiteSpace(character);
}

bool IsReorderingMark(char32_t character)
{
    constexpr char32_t FIRST_EMBEDDING = 0x202A;
    constexpr char32_t LAST_OVERRIDE = 0x202E;
    constexpr char32_t FIRST_ISOLATE = 0x2066;
    constexpr char32_t LAST_ISOLATE = 0x2069;
    constexpr char32_t BYTE_ORDER_MARK = 0xFEFF;
    return (character >= FIRST_EMBEDDING && character <= LAST_OVERRIDE) ||
           (character >= FIRST_ISOLATE && character <= LAST_ISOLATE) || character == BYTE_ORDER_MARK;
}

bool IsUpper(char32_t character)
{
    return u_isupper(character);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, u_toupper, AsciiUpper);
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, u_tolower, AsciiLower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a == b || ToUpper(a) == ToUpper(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Strings::Contains(ToUpper(text), ToUpper(part));
}

std::string RemoveAccents(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    Check(status);

    const icu::UnicodeString decomposed = decomposer->normalize(icu::UnicodeString::fromUTF8(text), status);
    icu::UnicodeString bare;
    for (int index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        if (const UChar32 character = decomposed.char32At(index); u_charType(character) != U_NON_SPACING_MARK) {
            bare.append(character);
        }
    }

    // Composing again restores what fell apart without having an accent, such as Korean syllables.
    std::string result;
    composer->normalize(bare, status).toUTF8String(result);
    Check(status);
    return result;
}

int Compare(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = Collation().compareUTF8(a, b, status);
    Check(status);
    return order;
}

std::vector<bool> FindLineStarts(std::u32string_view text)
{
    // A breaker holds the text it walks, so each thread keeps its own, and the text with it.
    thread_local const std::unique_ptr<icu::BreakIterator> BREAKER = CreateLineBreaker();
    thread_local icu::UnicodeString source;
    source =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    BREAKER->setText(source);

    std::vector<bool> starts(text.size(), false);
    std::size_t character = 0;
    int unit = 0;
    for (int boundary = BREAKER->next(); boundary != icu::BreakIterator::DONE; boundary = BREAKER->next()) {
        while (unit < boundary && character < text.size()) {
            unit += U16_LENGTH(text[character]);
            ++character;
        }
        if (character < text.size()) {
            starts[character] = true;
        }
    }
    return starts;
}

bool IsNonStarter(char32_t character)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
        return true;
    default:
        return false;
    }
}

bool IsIdeographic(char32_t character)
{
    const int lineBreak = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK);
    return lineBreak == U_LB_IDEOGRAPHIC || lineBreak == U_LB_CONDITIONAL_JAPANESE_STARTER;
}

std::string SortKey(std::string_view text)
{
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    const int size = Collation().getSortKey(source, nullptr, 0);
    std::string key(size, '\0');
    Collation().getSortKey(source, reinterpret_cast<std::uint8_t*>(key.data()), size);
    return key;
}

} // namespace Base::Unicode
