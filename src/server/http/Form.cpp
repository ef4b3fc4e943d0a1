/*
 * Turns a posted body into checked fields and hands them out as text, names, numbers or lists.
 * Decode splits and unescapes the body, and the constructor then checks every field, so the
 * getters start from valid UTF-8 and add only their own stricter rules. Failures end in a
 * RequestError with BAD_REQUEST, mostly through Refuse, which names the field.
 */
#include "server/http/Form.h"

#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameServer {

Form::Form(HttpFields fields) : _fields(std::move(fields))
{
    for (const auto& [name, value] : _fields) {
        // The name is checked before the value, because Refuse quotes it in its message.
        if (!IsText(name, /*mayBreakLines=*/false)) {
            throw RequestError(BAD_REQUEST, "A field's name is not text");
        }
        if (!IsText(value)) {
            Refuse(name, "not text");
        }
    }
}

namespace {

/// A form's "+" is a space, as a browser writes it; a "+" of the text itself comes escaped.
std::string DecodeFormText(std::string_view text)
{
    std::string spaced(text);
    // Must precede the percent decoding: "a+b%2Bc" becomes "a b+c", while the other order would
    // turn the escaped plus into a space too.
    std::ranges::replace(spaced, '+', ' ');
    return PercentEncoding::Decode(spaced);
}

} // namespace

Form Form::Decode(std::string_view body)
{
    HttpFields fields;
    for (const std::string& field : Strings::Split(body, '&')) {
        // Only the first "=" separates, so "a=b=c" gives the value "b=c"; a piece without one is
        // dropped. Splitting comes before decoding, so an escaped "&" or "=" stays inside its
        // value.
        if (const size_t separator = field.find('='); separator != std::string::npos) {
            fields.push_back({DecodeFormText(field.substr(0, separator)), DecodeFormText(field.substr(separator + 1))});
        }
    }
    return Form(std::move(fields));
}

bool Form::IsText(std::string_view text, bool mayBreakLines)
{
    if (!Utf8::IsValid(text)) {
        return false;
    }
    constexpr char32_t DELETE = 0x7F;
    constexpr char32_t LAST_CONTROL = 0x9F;
    // Read in place: every text of every request passes here.
    for (std::size_t offset = 0; offset < text.size();) {
        // Next moves `offset` on, which is why the loop has no step of its own. The validity check
        // above must come first, so that only whole characters are read.
        const char32_t character = Utf8::Next(text, offset);
        const bool isBreak = character == '\t' || character == '\n' || character == '\r';
        // Covers the controls below the space and the second block from 0x7F to 0x9F, which UTF-8
        // writes as two bytes from 0x80 on.
        const bool isControl = character < ' ' || (character >= DELETE && character <= LAST_CONTROL);
        if (isControl && !(isBreak && mayBreakLines)) {
            return false;
        }
    }
    return true;
}

bool Form::Contains(std::string_view name) const
{
    return std::ranges::find(_fields, name, &HttpField::name) != _fields.end();
}

const std::string& Form::Text(std::string_view name) const
{
    // Of several fields with the same name, the first counts. The returned reference points into
    // this form and lasts no longer than it.
    const auto field = std::ranges::find(_fields, name, &HttpField::name);
    if (field == _fields.end()) {
        Refuse(name, "missing");
    }
    return field->value;
}

const std::string& Form::Line(std::string_view name) const
{
    const std::string& text = Text(name);
    // Checked again because the constructor lets tabs and line breaks through in values.
    if (!IsText(text, /*mayBreakLines=*/false)) {
        Refuse(name, "not one line");
    }
    return text;
}

bool Form::IsName(std::string_view text)
{
    return IsText(text, /*mayBreakLines=*/false) && Unicode::ShowsEveryCharacter(text);
}

std::string Form::Trimmed(std::string_view name)
{
    return Unicode::TrimBlanks(name);
}

std::string Form::Name(std::string_view name) const
{
    const std::string& text = Line(name);
    // The same two tests as IsName, but made one by one so that each refusal gives its own reason.
    // Blanks are trimmed only after both have passed.
    if (!Unicode::ShowsEveryCharacter(text)) {
        Refuse(name, "not a name that may be shown");
    }
    return Trimmed(text);
}

std::vector<uint32_t> Form::Ids(std::string_view name) const
{
    std::vector<uint32_t> ids;
    for (const HttpField& element : Elements(name)) {
        // One malformed element refuses the whole list, under the list's name. What stands in the
        // brackets is ignored, so "ids[7]" counts as much as "ids[]".
        ids.push_back(Parse<uint32_t>(element.value, name));
    }
    return ids;
}

std::vector<std::string> Form::Texts(std::string_view name) const
{
    std::vector<std::string> texts;
    for (const HttpField& element : Elements(name)) {
        texts.push_back(element.value);
    }
    return texts;
}

void Form::Refuse(std::string_view name, std::string_view reason)
{
    throw RequestError(BAD_REQUEST, fmt::format("The field '{}' is {}", name, reason));
}

HttpFields Form::Elements(std::string_view name) const
{
    const std::string prefix = fmt::format("{}[", name);
    HttpFields elements;
    for (const auto& [fieldName, value] : _fields) {
        if (fieldName.starts_with(prefix) && fieldName.ends_with(']')) {
            // For "ids[12]" the prefix "ids[" has 4 characters, so 7 - 4 - 1 = 2 are kept: "12".
            // "ids[]" gives an empty name. Repeated keys are all kept, in the form's order.
            elements.push_back({fieldName.substr(prefix.size(), fieldName.size() - prefix.size() - 1), value});
        }
    }
    return elements;
}

} // namespace GameServer
