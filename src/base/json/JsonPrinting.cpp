/*
 * Prints a Json value by walking it recursively and appending to one string, either compactly or
 * with two spaces of indentation a level. WriteValue picks the writer for the value's kind;
 * WriteBlock handles arrays and objects alike and returns to WriteValue through the WriteItem
 * overloads. Finite reals are always written with a point or an exponent, which keeps them apart
 * from integers when read back.
 */
#include "base/json/Json.h"
#include "base/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Base {
namespace {

class Printer
{
public:
    explicit Printer(bool indented) : _indented(indented) {}

    // Callable on a temporary only, as it moves the text out and leaves the printer spent.
    std::string Print(const Json& value) &&
    {
        WriteValue(value);
        return std::move(_text);
    }

private:
    void WriteValue(const Json& value)
    {
        // IsInteger has to be asked before IsNumber, which holds for integers too; the other way
        // round 5 would be printed as `5.0`.
        if (value.IsNull()) {
            _text += "null";
        } else if (value.IsBool()) {
            _text += value.AsBool() ? "true" : "false";
        } else if (value.IsInteger()) {
            _text += value.IsInt64() ? std::to_string(value.AsInt64()) : std::to_string(value.AsUInt64());
        } else if (value.IsNumber()) {
            WriteReal(value.AsDouble());
        } else if (value.IsText()) {
            WriteText(value.AsText());
        } else if (value.IsArray()) {
            WriteBlock('[', value.AsArray(), ']');
        } else {
            WriteBlock('{', value.AsObject(), '}');
        }
    }

    void WriteReal(double value)
    {
        // JSON has no number for these, so they are written as texts.
        if (std::isnan(value)) {
            return WriteText("NaN");
        }
        if (std::isinf(value)) {
            return WriteText(value < 0 ? "-Infinity" : "Infinity");
        }

        // Without a precision, `to_chars` gives the shortest digits that read back as the same
        // double. Limiting fixed notation to this range keeps out long runs of zeros, so the
        // result takes at most 24 characters and fits the buffer.
        const bool isPlain = value == 0 || (std::abs(value) >= 1e-5 && std::abs(value) < 1e15);
        const auto notation = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
        char buffer[32];
        const std::string_view digits(buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, notation).ptr);
        _text += digits;
        // 3.0 comes out as `3` and gains `.0`, while 1e15 comes out as `1e+15` and stays.
        if (digits.find_first_of(".e") == std::string_view::npos) {
            _text += ".0";
        }
    }

    /// Malformed bytes are written as the replacement character, which every reader takes, rather than as bytes that
    /// the strict reader refuses: a document once written always reads back.
    void WriteText(std::string_view text)
    {
        // Valid text is not copied. `mended` must live as long as the function, since `text` may
        // view it from here on.
        const std::string mended = Utf8::IsValid(text) ? std::string() : Utf8::Mend(text);
        if (!mended.empty()) {
            text = mended;
        }
        _text += '"';
        // The runs between the characters to escape go in whole.
        for (auto start = text.begin(); start != text.end();) {
            const auto special = std::find_if(start, text.end(), IsEscaped);
            _text.append(start, special);
            if (special == text.end()) {
                break;
            }
            WriteEscape(*special);
            start = special + 1;
        }
        _text += '"';
    }

    static bool IsEscaped(char character)
    {
        // Where `char` is signed, the bytes of a multi-byte character are negative and would count
        // as control characters without the cast.
        return character == '"' || character == '\\' || static_cast<unsigned char>(character) < ' ';
    }

    void WriteEscape(char character)
    {
        constexpr std::string_view NAMED = "\"\\\b\f\n\r\t";
        constexpr std::string_view NAMES = "\"\\bfnrt";
        constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

        _text += '\\';
        if (const std::size_t index = NAMED.find(character); index != std::string_view::npos) {
            _text += NAMES[index];
            return;
        }
        const auto code = static_cast<std::size_t>(character);
        _text += {'u', '0', '0', HEX_DIGITS[code / 16], HEX_DIGITS[code % 16]};
    }

    template <typename Items>
    void WriteBlock(char open, const Items& items, char close)
    {
        _text += open;
        ++_depth;
        bool isEmpty = true;
        for (const auto& item : items) {
            // The flag is cleared by the first item, so a comma precedes each item but that one.
            if (!std::exchange(isEmpty, false)) {
                _text += ',';
            }
            BreakLine();
            WriteItem(item);
        }
        // Lowered before the last line break, so that the closing bracket lines up with the line
        // that opened the block. An empty block skips the break and stays `[]` or `{}`.
        --_depth;
        if (!isEmpty) {
            BreakLine();
        }
        _text += close;
    }

    void WriteItem(const Json& item) { WriteValue(item); }

    void WriteItem(const Json::Members::Entry& member)
    {
        WriteText(member.key);
        _text += _indented ? ": " : ":";
        WriteValue(member.value);
    }

    void BreakLine()
    {
        if (!_indented) {
            return;
        }

        _text += '\n';
        _text.append(_depth * 2, ' ');
    }

    bool _indented;
    std::size_t _depth = 0;
    std::string _text;
};

} // namespace

std::string Json::ToText() const
{
    return Printer(false).Print(*this);
}

std::string Json::ToIndentedText() const
{
    return Printer(true).Print(*this);
}

} // namespace Base
