#pragma once

#include "base/Namespaces.h"

#include <string>
#include <string_view>

// Bytes as text. Like everywhere in the game, a run of bytes is held in a std::string.

namespace Base::Base64 {

std::string Encode(std::string_view bytes);

/// Skips white space. Throws FormatError for any other stray character and for wrong padding.
std::string Decode(std::string_view text);

} // namespace Base::Base64

namespace Base::Hex {

/// Two lower-case digits to a byte.
std::string Encode(std::string_view bytes);

/// Reads either case. Throws FormatError.
std::string Decode(std::string_view text);

} // namespace Base::Hex

namespace Base::PercentEncoding {

/// Escapes every byte but the letters, the digits and "-._~"; a space becomes "%20".
std::string Encode(std::string_view text);

/// A "%" without two hexadecimal digits stays as it is, and so does "+".
std::string Decode(std::string_view text);

} // namespace Base::PercentEncoding
