#include "engine/render/textures/Bitmap.h"

#include "base/Error.h"
#include "base/object/ScopeExit.h"
#include "base/text/Crc32.h"

#include <algorithm>
#include <fmt/format.h>
#include <png.h>

namespace Engine {

bool PixelRect::Contains(const PixelRect& inner) const
{
    return inner.x >= x && inner.y >= y && inner.width >= 0 && inner.height >= 0 &&
           inner.width <= x + width - inner.x && inner.height <= y + height - inner.y;
}

PixelRect PixelRect::Union(const PixelRect& other) const
{
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() ? other : *this;
    }
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

Rect PixelRect::AsFractionOf(Vector2Int wholeSize) const
{
    return Rect::FromMinMax(Vector2(Origin()) / Vector2(wholeSize), Vector2(Origin() + Size()) / Vector2(wholeSize));
}

Pixel Pixel::FromColor(Color color)
{
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
}

Bitmap::Bitmap(Vector2Int size, Color fill) : _size(size)
{
    if (size.x < 0 || size.y < 0 || size.x > MAX_SIDE || size.y > MAX_SIDE) {
        throw ArgumentError(fmt::format("A picture cannot be {} by {} pixels", size.x, size.y));
    }
    const auto count = static_cast<size_t>(size.x) * size.y;
    const Pixel pixel = Pixel::FromColor(fill);
    if (pixel == Pixel{}) {
        _pixels.resize(count);
    } else {
        _pixels.assign(count, pixel);
    }
}

namespace {

/// Reads the header, and throws for what is no PNG file or too large a picture.
void BeginReading(png_image& png, std::string_view bytes)
{
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        throw FormatError(fmt::format("Not a PNG picture: {}", png.message));
    }
    if (png.width > Bitmap::MAX_SIDE || png.height > Bitmap::MAX_SIDE) {
        throw FormatError("The PNG picture is too large");
    }
}

/// Walks the chunks that follow the signature, each a length, a type, its data and the checksum of type and data, up
/// to the last.
void CheckChunks(std::string_view bytes)
{
    constexpr size_t SIGNATURE_BYTES = 8;
    constexpr size_t LENGTH_BYTES = 4;
    constexpr size_t TYPE_BYTES = 4;
    constexpr size_t CHECKSUM_BYTES = 4;
    const auto bigEndian = [&](size_t offset) {
        uint32_t value = 0;
        for (size_t index = 0; index < 4; ++index) {
            value = value << 8 | static_cast<uint8_t>(bytes[offset + index]);
        }
        return value;
    };

    size_t offset = SIGNATURE_BYTES;
    while (true) {
        if (bytes.size() - offset < LENGTH_BYTES + TYPE_BYTES + CHECKSUM_BYTES) {
            throw FormatError("The PNG picture is cut short");
        }
        const size_t length = bigEndian(offset);
        const size_t checked = TYPE_BYTES + length;
        if (length > bytes.size() - offset - LENGTH_BYTES - TYPE_BYTES - CHECKSUM_BYTES) {
            throw FormatError("The PNG picture is cut short");
        }
        if (Crc32::OfBytes(bytes.substr(offset + LENGTH_BYTES, checked)) !=
            bigEndian(offset + LENGTH_BYTES + checked)) {
            throw FormatError("The PNG picture is damaged");
        }
        if (bytes.substr(offset + LENGTH_BYTES, TYPE_BYTES) == "IEND") {
            return;
        }
        offset += LENGTH_BYTES + checked + CHECKSUM_BYTES;
    }
}

} // namespace

Vector2Int Bitmap::CheckPng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&png); });
    BeginReading(png, bytes);
    CheckChunks(bytes);
    return {static_cast<int>(png.width), static_cast<int>(png.height)};
}

Bitmap Bitmap::FromPng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&png); });
    BeginReading(png, bytes);

    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Vector2Int(png.width, png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap._pixels.data(), 0, nullptr)) {
        throw FormatError(fmt::format("The PNG picture is damaged: {}", png.message));
    }
    bitmap.FlipRows();
    return bitmap;
}

std::string Bitmap::ToPng(PngEffort effort) const
{
    // Without filters and at a low level of deflate.
    const png_uint_32 flags = effort == PngEffort::FASTEST ? PNG_IMAGE_FLAG_FAST : 0;
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_size.x),
                  .height = static_cast<png_uint_32>(_size.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = flags};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    const int bottomUpStride = -_size.x * static_cast<int>(sizeof(Pixel));
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, _pixels.data(), bottomUpStride, nullptr)) {
        throw InvalidOperationError(fmt::format("The picture cannot be written as PNG: {}", png.message));
    }
    bytes.resize(length);
    return bytes;
}

Bitmap Bitmap::Crop(PixelRect area) const
{
    RequireInside(area);
    Bitmap part(area.Size());
    for (int row = 0; row < area.height; ++row) {
        const auto from = _pixels.begin() + (area.y + row) * _size.x + area.x;
        std::copy_n(from, area.width, part._pixels.begin() + row * area.width);
    }
    return part;
}

void Bitmap::Paste(const Bitmap& source, Vector2Int origin)
{
    RequireInside({origin.x, origin.y, source.Width(), source.Height()});
    for (int row = 0; row < source.Height(); ++row) {
        const auto from = source._pixels.begin() + row * source.Width();
        std::copy_n(from, source.Width(), _pixels.begin() + (origin.y + row) * _size.x + origin.x);
    }
}

void Bitmap::FlipRows()
{
    for (int row = 0; row < _size.y / 2; ++row) {
        const auto lower = _pixels.begin() + row * _size.x;
        std::swap_ranges(lower, lower + _size.x, _pixels.end() - (row + 1) * _size.x);
    }
}

void Bitmap::MakeOpaque()
{
    for (Pixel& pixel : _pixels) {
        pixel.a = 255;
    }
}

size_t Bitmap::IndexOf(int x, int y) const
{
    RequireInside({x, y, 1, 1});
    return static_cast<size_t>(y) * _size.x + x;
}

void Bitmap::RequireInside(PixelRect area) const
{
    if (!Area().Contains(area)) {
        throw IndexError(fmt::format("{} by {} pixels at ({}, {}) lie outside a picture of {} by {}", area.width,
                                     area.height, area.x, area.y, _size.x, _size.y));
    }
}

} // namespace Engine
