#pragma once

#include "base/Namespaces.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Base {

/// The CRC-32 of IEEE 802.3: ids built from texts, and checksums of bytes. An instance takes its bytes piece by piece.
class Crc32
{
public:
    using Bytes = std::span<const std::byte>;

    static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320;
    static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFF;

    /// The id of a text, in which each character outside ASCII counts as "?". Not for the contents of a file.
    static std::uint32_t Compute(std::string_view text);
    static std::uint32_t Compute(Bytes bytes);
    static std::uint32_t Compute(std::uint32_t seed, Bytes bytes);
    static std::uint32_t Compute(std::uint32_t polynomial, std::uint32_t seed, Bytes bytes);

    /// The checksum of bytes held in a string.
    static std::uint32_t OfBytes(std::string_view bytes) { return Compute(std::as_bytes(std::span(bytes))); }

    explicit Crc32(std::uint32_t polynomial = DefaultPolynomial, std::uint32_t seed = DefaultSeed);

    /// Starts over.
    void Initialize() { _hash = _seed; }
    void Update(Bytes bytes);
    std::uint32_t Value() const { return ~_hash; }

    /// The value, most significant byte first.
    std::array<std::uint8_t, 4> Digest() const;

private:
    std::array<std::uint32_t, 256> _table;
    bool _isDefaultPolynomial;
    std::uint32_t _seed;
    std::uint32_t _hash;
};

} // namespace Base
