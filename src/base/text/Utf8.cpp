/*
 * Walks UTF-8 bytes one code point at a time and converts between them and UTF-32 or UTF-16. Next
 * is the reader under Decode, Length and Substring, and since it moves the offset past a malformed
 * sequence as well, their loops end on any input. IsValid steps through the bytes itself, so that
 * it can stop at the first malformed sequence, and Mend rewrites a text only when that check
 * fails.
 */
#include "base/text/Utf8.h"

#include "base/containers/Lists.h"

#include <cstdint>
#include <cstring>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Base::Utf8 {
namespace {

constexpr int64_t WORD_BYTES = sizeof(std::uint64_t);
/// The bit that every byte of a character beyond ASCII has.
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;

/// Whether the eight bytes from `bytes` are all ASCII.
bool IsAsciiWord(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return (word & HIGH_BITS) == 0;
}

// Walks from the front, so the cost grows with `character`. A count past the end gives the text's
// size, and zero or less gives 0.
std::size_t OffsetOf(std::string_view text, int character)
{
    std::size_t offset = 0;
    for (int passed = 0; passed < character && offset < text.size(); ++passed) {
        Next(text, offset);
    }
    return offset;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset)
{
    const char* bytes = &At(text, offset);
    const int available = static_cast<int>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    int read = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, read, available, character);
    offset += read;
    return character;
}

void Append(std::string& text, char32_t character)
{
    // U8_APPEND_UNSAFE checks nothing, so a value that UTF-8 cannot hold has to be replaced before
    // it.
    if (character > 0x10FFFF || U_IS_SURROGATE(character)) {
        character = REPLACEMENT;
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

std::string FromUtf16(std::u16string_view units)
{
    std::string text;
    icu::UnicodeString(units.data(), Count(units)).toUTF8String(text);
    return text;
}

int Length(std::string_view text)
{
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        Next(text, offset);
    }
    return length;
}

bool IsValid(std::string_view text)
{
    const char* bytes = text.data();
    const auto size = static_cast<int64_t>(text.size());
    for (int64_t offset = 0; offset < size;) {
        // Most text is ASCII, eight bytes of which are passed at once: the server checks every record of its file as
        // it starts, and every text is checked as it is printed.
        if (offset + WORD_BYTES <= size && IsAsciiWord(bytes + offset)) {
            offset += WORD_BYTES;
            continue;
        }
        UChar32 character = 0;
        U8_NEXT(bytes, offset, size, character);
        // ICU reports a malformed sequence as a negative character.
        if (character < 0) {
            return false;
        }
    }
    return true;
}

std::string Mend(std::string_view text)
{
    return IsValid(text) ? std::string(text) : Encode(Decode(text));
}

std::string Substring(std::string_view text, int start, int length)
{
    // The prefix goes first, so that the second offset counts from the new front: "Éloïse" with 1
    // and 3 drops two bytes and keeps four, "loï".
    text.remove_prefix(OffsetOf(text, start));
    return std::string(text.substr(0, OffsetOf(text, length)));
}

std::string_view SkipByteOrderMark(std::string_view text)
{
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

} // namespace Base::Utf8
