#include "base/text/Guid.h"

#include "base/Error.h"
#include "base/text/Encodings.h"

#include <array>
#include <unistd.h>

namespace Base {

Guid Guid::NewGuid()
{
    constexpr std::size_t VERSION_DIGIT = 12;
    constexpr std::size_t VARIANT_DIGIT = 16;

    // One read of the system's entropy. A std::random_device made for each and drawn from five times took some 110 µs
    // a Guid on a virtual machine, whose processor traps its probes and its draws, and a launch names each event that
    // it tracks with one.
    std::array<char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw InvalidOperationError("The system has no randomness to give");
    }
    std::string digits = Hex::Encode(std::string_view(bytes.data(), bytes.size()));
    digits[VERSION_DIGIT] = '4';
    digits[VARIANT_DIGIT] = "89ab"[static_cast<unsigned char>(bytes[VARIANT_DIGIT / 2]) % 4];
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
