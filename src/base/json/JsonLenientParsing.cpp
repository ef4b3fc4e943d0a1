#include "base/Error.h"
#include "base/json/Json.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace Base {
namespace {

constexpr std::string_view WHITE_SPACE_SET = " \t\n\r";
constexpr std::string_view WORD_BREAK_SET = " \t\n\r{}[],:\"";

enum class Token
{
    // Both the end of the text and a word that is not one of the three literals.
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE,
    FALSE,
    NULL_VALUE,
};

class Parser
{
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    Json ParseValue(int depth) { return ParseByToken(NextToken(), depth); }

private:
    /// Consumes up to `count` bytes.
    std::string_view Take(std::size_t count)
    {
        // `substr` cuts the count to what is left, so the `npos` of a failed search takes
        // everything; `remove_prefix` has no such check and needs the real size.
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view NextWord() { return Take(_rest.find_first_of(WORD_BREAK_SET)); }

    /// A token that starts a value, and the colon, are left for their reader to consume.
    Token NextToken()
    {
        Take(_rest.find_first_not_of(WHITE_SPACE_SET));
        if (_rest.empty()) {
            return Token::NONE;
        }

        switch (_rest.front()) {
        case '"':
            return Token::STRING;
        case ':':
            return Token::COLON;
        case '[':
            return Token::SQUARED_OPEN;
        case '{':
            return Token::CURLY_OPEN;
        case ',':
            Take(1);
            return Token::COMMA;
        case ']':
            Take(1);
            return Token::SQUARED_CLOSE;
        case '}':
            Take(1);
            return Token::CURLY_CLOSE;
        default:
            // A literal is consumed by the time its token is returned, whereas a number stays for
            // ParseNumber.
            return _rest.front() == '-' || Strings::IsDigit(_rest.front()) ? Token::NUMBER : TokenOf(NextWord());
        }
    }

    static Token TokenOf(std::string_view word)
    {
        if (word == "true") {
            return Token::TRUE;
        }
        if (word == "false") {
            return Token::FALSE;
        }
        return word == "null" ? Token::NULL_VALUE : Token::NONE;
    }

    Json ParseByToken(Token token, int depth)
    {
        // The outermost value has depth 0. A scalar is checked like a container, so one inside an
        // array at MAX_DEPTH ends the reading too.
        if (depth > Json::MAX_DEPTH) {
            // With nothing left to read, every open object and array is dropped in turn.
            _rest = {};
            return nullptr;
        }

        switch (token) {
        case Token::CURLY_OPEN:
            return ParseObject(depth);
        case Token::SQUARED_OPEN:
            return ParseArray(depth);
        case Token::STRING:
            return ParseString();
        case Token::NUMBER:
            return ParseNumber();
        case Token::TRUE:
            return true;
        case Token::FALSE:
            return false;
        // A separator in place of a value lands here: in `{"a":,"b":1}` the comma is consumed as
        // the value of `a`, which becomes null, and `b` is still read.
        default:
            return nullptr;
        }
    }

    Json ParseObject(int depth)
    {
        Take(1);
        Json::Members fields;
        for (Token token = NextToken(); token != Token::CURLY_CLOSE; token = NextToken()) {
            // Commas are skipped wherever they stand, so doubled, leading and trailing ones do no
            // harm.
            if (token == Token::COMMA) {
                continue;
            }
            if (token == Token::NONE) {
                return nullptr;
            }

            std::string name = ParseString();
            if (NextToken() != Token::COLON) {
                return nullptr;
            }
            // NextToken leaves the colon in place; if it stayed, ParseValue would meet it and give
            // null.
            Take(1);
            fields.Set(std::move(name), ParseValue(depth + 1));
        }
        return fields;
    }

    Json ParseArray(int depth)
    {
        Take(1);
        Json::Array items;
        for (Token token = NextToken(); token != Token::SQUARED_CLOSE; token = NextToken()) {
            if (token == Token::NONE || token == Token::COLON) {
                return nullptr;
            }
            if (token != Token::COMMA) {
                // The token is passed on, not read again, because a literal's word is already
                // consumed. `[1,,2 3]` gives 1, 2 and 3.
                items.push_back(ParseByToken(token, depth + 1));
            }
        }
        return items;
    }

    std::string ParseString()
    {
        Take(1);
        std::string text;
        while (true) {
            text += Take(_rest.find_first_of("\"\\"));
            // At the end of the text Take gives an empty view, so an unterminated string ends with
            // what it has, and a lone backslash at the end is dropped.
            if (Take(1) != "\\" || _rest.empty()) {
                return text;
            }
            text += ParseEscape();
        }
    }

    std::string ParseEscape()
    {
        // The two run in parallel: `n` is at index 5 here, and index 5 of MEANINGS is the line
        // feed.
        constexpr std::string_view NAMES = "\"/\\bfnrt";
        constexpr std::string_view MEANINGS = "\"/\\\b\f\n\r\t";

        std::size_t length = 0;
        // A whole character is taken, so that an unknown escape vanishes without leaving half of
        // one: `a\qb` becomes `ab`. The caller makes sure that something is left to read.
        Utf8::Next(_rest, length);
        const std::string_view name = Take(length);
        if (name != "u") {
            const std::size_t index = NAMES.find(name);
            return index == std::string_view::npos ? "" : std::string(1, MEANINGS[index]);
        }

        // Escapes in a row are read together, since two of them may be the halves of one character.
        std::u16string units(1, ParseUnit());
        while (_rest.starts_with("\\u")) {
            Take(2);
            units += ParseUnit();
        }
        return Utf8::FromUtf16(units);
    }

    char16_t ParseUnit()
    {
        const std::string_view digits = Take(4);
        const char* end = digits.data() + digits.size();
        std::uint16_t unit = 0;
        // Comparing the end pointer rejects a run that stops early, such as `12g4`. Four
        // hexadecimal digits always fit the 16 bits.
        if (digits.size() < 4 || std::from_chars(digits.data(), end, unit, 16).ptr != end) {
            throw FormatError("'\\u" + std::string(digits) + "' is not a valid escape");
        }
        return unit;
    }

    Json ParseNumber()
    {
        const std::string_view word = NextWord();
        if (Strings::Contains(word, ".")) {
            return Numbers::Parse<double>(word);
        }
        // Signed comes first, so the unsigned type is left with values above its range, from
        // 9223372036854775808 on. What neither takes becomes a double, or 0 if that is not finite,
        // as with `1e999`.
        if (const auto integer = Numbers::TryParse<std::int64_t>(word)) {
            return *integer;
        }
        if (const auto large = Numbers::TryParse<std::uint64_t>(word)) {
            return *large;
        }
        const auto real = Numbers::TryParse<double>(word);
        return real && std::isfinite(*real) ? Json(*real) : Json(0);
    }

    std::string_view _rest;
};

} // namespace

Json Json::ParseLenient(std::string_view text)
{
    return Parser(text).ParseValue(0);
}

} // namespace Base
