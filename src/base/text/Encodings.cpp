/*
 * Turns runs of bytes into Base64, hexadecimal or percent-escaped text and back. Base64 moves its
 * bits through a small integer buffer, while the hexadecimal and percent decoders share
 * ReadHexByte. Malformed Base64 or hexadecimal throws FormatError, but percent decoding copies
 * what it cannot read. Nothing is kept between calls.
 */
#include "base/text/Encodings.h"

#include "base/Error.h"
#include "base/text/Strings.h"

#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace Base {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

/// The byte that the text's first two characters spell.
std::optional<char> ReadHexByte(std::string_view text)
{
    unsigned char byte = 0;
    // The end pointer is compared because from_chars stops without an error after one good digit,
    // as in "4G".
    if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // At most 5 bits wait between bytes, so a byte gives one or two digits. Older bits may run
        // off the top of the buffer, since % 64 keeps just the six wanted.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += BASE64_DIGITS[(bits >> (bitCount - 6)) % 64];
        }
    }
    // Leftover bits are filled up with zeros on the right: the byte 77 gives 19 ("T") and leaves
    // the bits 01, which become 16 ("Q"), and padding makes "TQ==".
    if (bitCount > 0) {
        text += BASE64_DIGITS[(bits << (6 - bitCount)) % 64];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string Base64::Decode(std::string_view text)
{
    std::string padded(text);
    std::erase_if(padded, [](char character) { return Strings::WHITE_SPACE.find(character) != std::string::npos; });
    const std::string digits = Strings::TrimEnd(padded, "=");
    // Three "=" would leave a lone digit, whose 6 bits make no byte. An "=" further inside stays
    // in the digits and fails the next check.
    const bool isPadded = padded.size() % 4 == 0 && padded.size() - digits.size() <= 2;
    if (!isPadded || digits.find_first_not_of(BASE64_DIGITS) != std::string::npos) {
        throw FormatError("The text is not valid Base64");
    }

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        bits = bits << 6 | static_cast<unsigned>(BASE64_DIGITS.find(digit));
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string Hex::Encode(std::string_view bytes)
{
    // Written in place: the server's every token, proof and session key passes here.
    std::string text(2 * bytes.size(), '\0');
    for (size_t index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        text[2 * index] = HEX_DIGITS[byte >> 4];
        text[2 * index + 1] = HEX_DIGITS[byte & 0xF];
    }
    return text;
}

std::string Hex::Decode(std::string_view text)
{
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        // A single digit left at the end throws here, before remove_prefix could step past the
        // end.
        const std::optional<char> byte = ReadHexByte(text);
        if (!byte) {
            throw FormatError("The text is not hexadecimal");
        }
        bytes += *byte;
    }
    return bytes;
}

std::string PercentEncoding::Encode(std::string_view text)
{
    std::string encoded;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Without the cast a byte from 0x80 up could be negative and be written with a minus
            // sign.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string PercentEncoding::Decode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = text.front() == '%' ? ReadHexByte(text.substr(1)) : std::nullopt;
        // The result is not read again, so "%2541" gives "%41" and not "A".
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

} // namespace Base
