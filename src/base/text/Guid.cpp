#include "base/text/Guid.h"

#include <fmt/format.h>
#include <random>

namespace Base {

Guid Guid::NewGuid()
{
    constexpr std::size_t VERSION_DIGIT = 12;
    constexpr std::size_t VARIANT_DIGIT = 16;

    std::random_device entropy;
    std::string digits = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    digits[VERSION_DIGIT] = '4';
    digits[VARIANT_DIGIT] = "89ab"[entropy() % 4];
    return Guid(std::move(digits));
}

std::string Guid::ToText() const
{
    std::string text = _digits;
    for (const std::size_t position : {20, 16, 12, 8}) {
        text.insert(position, "-");
    }
    return text;
}

} // namespace Base
