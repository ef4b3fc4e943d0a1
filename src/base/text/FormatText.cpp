/*
 * Fills the numbered placeholders of a pattern with arguments. FormatTextWith walks the pattern
 * from the front and asks ReadPlaceholder at each step whether a placeholder begins there; if so,
 * the argument writes itself through ToText, otherwise one character is copied. The views taken
 * from the pattern are used only during the call.
 */
#include "base/text/FormatText.h"

#include "base/text/Numbers.h"

#include <fmt/format.h>

namespace Base {
namespace {

struct Placeholder
{
    std::size_t index;
    std::string_view numberPattern;
    std::size_t length;
};

std::optional<Placeholder> ReadPlaceholder(std::string_view text)
{
    const std::size_t close = text.starts_with('{') ? text.find('}') : std::string_view::npos;
    if (close == std::string_view::npos) {
        return std::nullopt;
    }

    const std::string_view inside = text.substr(1, close - 1);
    const std::size_t colon = inside.find(':');
    // In "{1:F2}" the index is 1, the number pattern "F2" and the length 6. Without a colon,
    // substr up to npos takes everything inside.
    const auto index = Numbers::TryParse<std::size_t>(inside.substr(0, colon));
    if (!index) {
        return std::nullopt;
    }
    return Placeholder{*index, colon == std::string_view::npos ? "" : inside.substr(colon + 1), close + 1};
}

} // namespace

std::string TextArgument::ToText(std::string_view numberPattern) const
{
    const auto write = [&]<typename T>(T value) {
        if constexpr (std::same_as<T, std::string_view>) {
            return std::string(value);
        } else {
            // An integer goes through double once it has a pattern; without one, to_string keeps
            // all of its 64 bits.
            const bool isPlainInteger = std::integral<T> && numberPattern.empty();
            return isPlainInteger ? std::to_string(value) : Numbers::Format(value, numberPattern);
        }
    };
    return std::visit(write, _value);
}

std::string FormatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments)
{
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        if (const std::optional<Placeholder> placeholder = ReadPlaceholder(rest)) {
            if (placeholder->index >= arguments.size()) {
                throw FormatError(fmt::format("No argument {} for '{}'", placeholder->index, pattern));
            }
            text += arguments.begin()[placeholder->index].ToText(placeholder->numberPattern);
            rest.remove_prefix(placeholder->length);
        } else {
            text += rest.front();
            // A doubled brace is written once and skipped whole. "{{0}}" gets here because its
            // inside, "{0", is no index, and so comes out as "{0}".
            rest.remove_prefix(rest.starts_with("{{") || rest.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace Base
