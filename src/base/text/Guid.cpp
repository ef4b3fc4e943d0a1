#include "base/text/Guid.h"

#include "base/Error.h"
#include "base/text/Encodings.h"

#include <array>
#include <unistd.h>

namespace Base {

Guid Guid::NewGuid()
{
    // One read of the system's entropy: a std::random_device made for each Guid and drawn from five times is slow
    // beside it, and a launch names each event that it tracks with a Guid.
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw InvalidOperationError("The system has no randomness to give");
    }
    // A random name of version 4: the version in the high half of the seventh byte, the variant in the top two bits of
    // the ninth, and the other 122 bits as drawn.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return Guid(Hex::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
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
