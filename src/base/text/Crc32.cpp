#include "base/text/Crc32.h"

#include "base/text/Utf8.h"

#include <libdeflate.h>

namespace Base {
namespace {

using Table = std::array<std::uint32_t, 256>;

constexpr Table MakeTable(std::uint32_t polynomial)
{
    Table table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t value = byte;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1) ? (value >> 1) ^ polynomial : value >> 1;
        }
        table[byte] = value;
    }
    return table;
}

constexpr Table DEFAULT_TABLE = MakeTable(Crc32::DefaultPolynomial);

constexpr std::uint32_t Step(const Table& table, std::uint32_t hash, std::uint32_t byte)
{
    return (hash >> 8) ^ table[(hash ^ byte) & 0xFF];
}

} // namespace

std::uint32_t Crc32::Compute(std::string_view text)
{
    std::uint32_t hash = DefaultSeed;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Utf8::Next(text, offset);
        hash = Step(DEFAULT_TABLE, hash, character < 0x80 ? character : U'?');
    }
    return ~hash;
}

std::uint32_t Crc32::Compute(Bytes bytes)
{
    return Compute(DefaultSeed, bytes);
}

std::uint32_t Crc32::Compute(std::uint32_t seed, Bytes bytes)
{
    return Compute(DefaultPolynomial, seed, bytes);
}

std::uint32_t Crc32::Compute(std::uint32_t polynomial, std::uint32_t seed, Bytes bytes)
{
    Crc32 crc(polynomial, seed);
    crc.Update(bytes);
    return crc.Value();
}

Crc32::Crc32(std::uint32_t polynomial, std::uint32_t seed)
    : _table(polynomial == DefaultPolynomial ? DEFAULT_TABLE : MakeTable(polynomial)),
      _isDefaultPolynomial(polynomial == DefaultPolynomial),
      _seed(seed),
      _hash(seed)
{
}

void Crc32::Update(Bytes bytes)
{
    // libdeflate's CRC is this one with its complement kept outside, and it folds the bytes with the processor's
    // carry-less multiplication: a bundle of megabytes is checked as it loads, four times as fast as with zlib's. Bytes
    // at no address are not handed to it, so nothing is asked of it for none.
    if (_isDefaultPolynomial) {
        if (!bytes.empty()) {
            _hash = ~libdeflate_crc32(~_hash, bytes.data(), bytes.size());
        }
        return;
    }
    for (const std::byte byte : bytes) {
        _hash = Step(_table, _hash, std::to_integer<std::uint32_t>(byte));
    }
}

std::array<std::uint8_t, 4> Crc32::Digest() const
{
    const auto byteAt = [this](int shift) { return static_cast<std::uint8_t>(Value() >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

} // namespace Base
