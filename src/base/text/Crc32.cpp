#include "base/text/Crc32.h"

#include "base/text/Utf8.h"

#include <bit>
#include <cstring>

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

/// Slice k holds what a byte does to the hash after k more zero bytes, so eight bytes are taken with eight independent
/// look-ups rather than a chain of eight: a bundle of several megabytes is checked as it loads.
using Slices = std::array<Table, 8>;

constexpr Slices MakeSlices(const Table& first)
{
    Slices slices{};
    slices[0] = first;
    for (std::size_t slice = 1; slice < slices.size(); ++slice) {
        for (std::uint32_t byte = 0; byte < first.size(); ++byte) {
            slices[slice][byte] = Step(first, slices[slice - 1][byte], 0);
        }
    }
    return slices;
}

constexpr Slices DEFAULT_SLICES = MakeSlices(DEFAULT_TABLE);

/// Four bytes as one little-endian word.
std::uint32_t WordAt(const std::byte* bytes)
{
    static_assert(std::endian::native == std::endian::little, "the words are read in the bytes' order");
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// The bytes of the default polynomial, eight at a time; the result is that of stepping through them one by one.
std::uint32_t StepSliced(std::uint32_t hash, Crc32::Bytes bytes)
{
    const Slices& slices = DEFAULT_SLICES;
    std::size_t offset = 0;
    for (; offset + 8 <= bytes.size(); offset += 8) {
        const std::uint32_t low = hash ^ WordAt(bytes.data() + offset);
        const std::uint32_t high = WordAt(bytes.data() + offset + 4);
        hash = slices[7][low & 0xFF] ^ slices[6][(low >> 8) & 0xFF] ^ slices[5][(low >> 16) & 0xFF] ^
               slices[4][low >> 24] ^ slices[3][high & 0xFF] ^ slices[2][(high >> 8) & 0xFF] ^
               slices[1][(high >> 16) & 0xFF] ^ slices[0][high >> 24];
    }
    for (; offset < bytes.size(); ++offset) {
        hash = Step(DEFAULT_TABLE, hash, std::to_integer<std::uint32_t>(bytes[offset]));
    }
    return hash;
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
    if (_isDefaultPolynomial) {
        _hash = StepSliced(_hash, bytes);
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
