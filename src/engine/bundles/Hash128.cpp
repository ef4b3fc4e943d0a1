/*
 * Turns a 16-byte hash into hexadecimal text and back, and makes one from data; Parse is TryParse
 * with a failed result turned into an exception.
 */
#include "engine/bundles/Hash128.h"

#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>

namespace Engine {

Hash128 Hash128::Parse(std::string_view text)
{
    const std::optional<Hash128> hash = TryParse(text);
    if (!hash) {
        throw FormatError(fmt::format("'{}' is not a hash of 32 hexadecimal digits", text));
    }
    return *hash;
}

std::optional<Hash128> Hash128::TryParse(std::string_view text)
{
    Hash128 hash;
    if (text.size() != hash.bytes.size() * 2 || text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) {
        return std::nullopt;
    }
    Hex::Decode(text).copy(hash.bytes.data(), hash.bytes.size());
    return hash;
}

Hash128 Hash128::Of(std::string_view data)
{
    Hash128 hash;
    // SHA-256 gives 32 bytes and the copy stops at 16, so the hash is the first half of the
    // digest.
    Crypto::Sha256(data).copy(hash.bytes.data(), hash.bytes.size());
    return hash;
}

std::string Hash128::ToText() const
{
    return Hex::Encode({bytes.data(), bytes.size()});
}

} // namespace Engine
