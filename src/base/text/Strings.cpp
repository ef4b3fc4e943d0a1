/*
 * Trims, replaces and splits text byte by byte, giving back new strings that do not depend on the
 * input. The other splits end in the one that takes a text separator, and SplitLines first makes
 * all line ends alike.
 */
#include "base/text/Strings.h"

#include <algorithm>

namespace Base::Strings {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(WHITE_SPACE) == NOT_FOUND;
}

std::string Trim(std::string_view text, std::string_view characters)
{
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    // For text made up only of these characters the search gives npos, and substr would throw; min
    // turns that into an empty rest.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    const std::size_t last = text.find_last_not_of(characters);
    return last == NOT_FOUND ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // The search goes on behind each match, so inserted text is not searched: "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (std::size_t at = text.find(from); !from.empty() && at != NOT_FOUND; at = text.find(from)) {
        replaced += text.substr(0, at);
        replaced += to;
        text.remove_prefix(at + from.size());
    }
    replaced += text;
    return replaced;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty)
{
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t at = separator.empty() ? NOT_FOUND : text.find(separator);
        const std::string_view piece = text.substr(0, at);
        if (!piece.empty() || empty == EmptyPieces::KEEP) {
            pieces.emplace_back(piece);
        }
        // The rest is added before this check, so "a," gives "a" and an empty piece unless those
        // are dropped.
        if (at == NOT_FOUND) {
            return pieces;
        }
        text.remove_prefix(at + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty)
{
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitLines(std::string_view text, EmptyPieces empty)
{
    // "\r\n" must go first, or its "\r" would become a second line end and add an empty line.
    return Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n', empty);
}

} // namespace Base::Strings
