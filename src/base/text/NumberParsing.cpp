/*
 * Reads numbers and bools from text by trimming it and then demanding that the whole remainder be
 * used. Numbers go through one template over std::from_chars, bools through a specialisation that
 * compares words. Failure is an empty result, not an exception.
 */
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

#include <charconv>

namespace Base::Numbers {

template <typename T>
std::optional<T> TryParse(std::string_view text)
{
    const std::string word = Strings::Trim(text);
    // from_chars takes a minus but no plus, so a plus is skipped here. Before a minus it is left
    // in place, or "+-5" would read as -5.
    const bool hasPlus = word.starts_with('+') && !word.starts_with("+-");
    const char* end = word.data() + word.size();

    T value{};
    const auto [stop, error] = std::from_chars(word.data() + (hasPlus ? 1 : 0), end, value);
    // "256" for an unsigned char fails by its error, "12px" by where reading stopped.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <>
std::optional<bool> TryParse(std::string_view text)
{
    const std::string word = Unicode::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

// The template's body is visible only in this file, so another number type needs a line here to
// link.
template std::optional<signed char> TryParse(std::string_view);
template std::optional<unsigned char> TryParse(std::string_view);
template std::optional<short> TryParse(std::string_view);
template std::optional<unsigned short> TryParse(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<unsigned> TryParse(std::string_view);
template std::optional<long> TryParse(std::string_view);
template std::optional<unsigned long> TryParse(std::string_view);
template std::optional<long long> TryParse(std::string_view);
template std::optional<unsigned long long> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

} // namespace Base::Numbers
