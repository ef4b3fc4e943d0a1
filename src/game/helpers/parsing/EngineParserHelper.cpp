/*
 * Reads numbers out of JSON fields and out of loose text. The vector and quaternion readers index
 * into a float list that the field gives. The two string readers share one scanner, which asks a
 * measuring function how long the number at the front is, parses that piece and moves on.
 */
#include "game/helpers/parsing/EngineParserHelper.h"

#include "base/containers/Lists.h"

namespace Halberd::EngineParserHelper {
namespace {

// Without a non-digit, the search gives npos, which the minimum turns into the whole length.
std::size_t CountDigits(std::string_view text)
{
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

/// The length of the decimal number that starts the text, or 0.
std::size_t MeasureDecimal(std::string_view text)
{
    // For "-.5" the sign is 1, point is 1 and decimals is 1, so the length is 3. For "5." no digit
    // follows the point, so the length is 1 and the point is left for the scanner to skip.
    const std::size_t sign = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const std::size_t point = sign + CountDigits(text.substr(sign));
    const std::size_t decimals = text.substr(point).starts_with('.') ? CountDigits(text.substr(point + 1)) : 0;
    if (decimals > 0) {
        return point + 1 + decimals;
    }
    return point > sign ? point : 0;
}

template <class T>
std::vector<T> FindNumbers(std::string_view text, std::size_t (*measure)(std::string_view))
{
    std::vector<T> numbers;
    while (!text.empty()) {
        const std::size_t length = measure(text);
        if (length > 0) {
            numbers.push_back(Numbers::Parse<T>(text.substr(0, length)));
        }
        // Dropping at least one character keeps the loop moving where no number starts. "1.2.3"
        // thus gives 1.2 and then 0.3, since the second piece is ".3".
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return numbers;
}

} // namespace

Vector3 DeserializeVector3(const JSON& json, std::string_view field)
{
    const std::vector<float> parts = json.ToFloatList(field);
    return {At(parts, 0), At(parts, 1), At(parts, 2)};
}

Quaternion DeserializeQuaternion(const JSON& json, std::string_view field)
{
    const std::vector<float> parts = json.ToFloatList(field);
    // The field lists w last, but the constructor takes it first.
    return {At(parts, 3), At(parts, 0), At(parts, 1), At(parts, 2)};
}

std::vector<float> DeserializeFloatListFromString(std::string_view data)
{
    return FindNumbers<float>(data, MeasureDecimal);
}

std::vector<int> DeserializeIntListFromString(std::string_view data)
{
    // The sign counts as a separator here, so "-12,7" gives 12 and 7.
    return FindNumbers<int>(data, CountDigits);
}

} // namespace Halberd::EngineParserHelper
