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

Bitmap::Bitmap(const Bitmap& other) = default;
Bitmap::Bitmap(Bitmap&& other) noexcept = default;
Bitmap& Bitmap::operator=(const Bitmap& other) = default;
Bitmap& Bitmap::operator=(Bitmap&& other) noexcept = default;
Bitmap::~Bitmap() = default;

namespace {

/// libpng ends a read or a write that fails by jumping back to where it began, which throws with the message kept here.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

/// libpng's state while it reads one file from memory. It reads through libpng's full interface rather than its simple
/// one, which cannot leave out the stream's Adler-32: each chunk's CRC already covers the same bytes, and the sum took
/// nearly half of decoding the game's art.
class PngReading
{
public:
    explicit PngReading(std::string_view bytes)
        : _unread(bytes),
          _png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &_message, &OnPngError, &OnPngWarning)),
          _info(_png ? png_create_info_struct(_png) : nullptr)
    {
        if (!_info) {
            png_destroy_read_struct(&_png, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(_png, this, &ReadFromMemory);
        png_set_benign_errors(_png, 1);
        png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&_png, &_info, nullptr); }

    /// Reads up to the picture's data, and throws for what is no PNG file or too large a picture.
    Vector2Int ReadHeader()
    {
        if (setjmp(png_jmpbuf(_png))) {
            throw FormatError(fmt::format("Not a PNG picture: {}", _message));
        }
        png_read_info(_png, _info);
        const png_uint_32 width = png_get_image_width(_png, _info);
        const png_uint_32 height = png_get_image_height(_png, _info);
        if (width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE) {
            throw FormatError("The PNG picture is too large");
        }
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    /// Decodes the picture of ReadHeader's size into `pixels`, from the bottom row up, whatever its channels, depth and
    /// interlacing, as 8-bit sRGB with alpha.
    void ReadPixels(std::span<Pixel> pixels, Vector2Int size)
    {
        std::vector<png_bytep> rows(static_cast<size_t>(size.y));
        for (int row = 0; row < size.y; ++row) {
            rows[size.y - 1 - row] = reinterpret_cast<png_bytep>(&pixels[static_cast<size_t>(row) * size.x]);
        }
        if (setjmp(png_jmpbuf(_png))) {
            throw FormatError(fmt::format("The PNG picture is damaged: {}", _message));
        }
        SetUpConversions();
        // The rows are the bitmap's own: a layout that the conversions left wider than 8-bit RGBA would overrun them.
        if (png_get_rowbytes(_png, _info) != static_cast<size_t>(size.x) * sizeof(Pixel)) {
            throw FormatError("The PNG picture is damaged: its rows are not of 8-bit RGBA");
        }
        png_read_image(_png, rows.data());
    }

private:
    static void ReadFromMemory(png_structp png, png_bytep data, size_t length)
    {
        std::string_view& unread = static_cast<PngReading*>(png_get_io_ptr(png))->_unread;
        if (length > unread.size()) {
            png_error(png, "read beyond end of data");
        }
        std::copy_n(unread.begin(), length, data);
        unread.remove_prefix(length);
    }

    /// Palettes, grey and fewer bits become 8-bit channels, transparency alpha. 16-bit channels are taken as linear
    /// unless the file says otherwise, as libpng's simple interface takes them, and brought to sRGB like the rest.
    void SetUpConversions()
    {
        const png_byte colorType = png_get_color_type(_png, _info);
        const bool sixteenBits = png_get_bit_depth(_png, _info) == 16;
        png_set_expand(_png);
        if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
            png_set_gray_to_rgb(_png);
        }
        png_set_alpha_mode_fixed(_png, PNG_ALPHA_PNG, sixteenBits ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
        if (sixteenBits) {
            png_set_scale_16(_png);
        }
        if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(_png, _info, PNG_INFO_tRNS) == 0) {
            png_set_add_alpha(_png, 0xff, PNG_FILLER_AFTER);
        }
        png_set_alpha_mode_fixed(_png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
        png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
    }

    std::string_view _unread;
    std::string _message;
    png_structp _png;
    png_infop _info;
};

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

void AppendToBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

/// Without it libpng would flush its output as a file.
void FlushNothing(png_structp) {}

} // namespace

Vector2Int Bitmap::CheckPng(std::string_view bytes)
{
    PngReading reading(bytes);
    const Vector2Int size = reading.ReadHeader();
    CheckChunks(bytes);
    return size;
}

Bitmap Bitmap::FromPng(std::string_view bytes)
{
    PngReading reading(bytes);
    Bitmap bitmap(reading.ReadHeader());
    reading.ReadPixels(bitmap._pixels, bitmap._size);
    return bitmap;
}

std::string Bitmap::ToPng(PngEffort effort) const
{
    // Neither effort filters the rows: the game's art is flat-shaded, and deflate alone packs it smaller than its
    // filtered rows, into files that decode in less than half the time (a frame of video comes out larger). Deflate's
    // strongest level would make the art about 4 % smaller than its default does, in three times as long.
    constexpr int DEFAULT_DEFLATE_LEVEL = 6;
    constexpr int QUICK_DEFLATE_LEVEL = 3;
    std::string bytes;
    std::string message;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, &OnPngError, &OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const ScopeExit release([&] { png_destroy_write_struct(&png, &info); });
    if (!info) {
        throw std::bad_alloc();
    }
    if (setjmp(png_jmpbuf(png))) {
        throw InvalidOperationError(fmt::format("The picture cannot be written as PNG: {}", message));
    }

    png_set_write_fn(png, &bytes, &AppendToBytes, &FlushNothing);
    png_set_IHDR(png, info, _size.x, _size.y, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, effort == PngEffort::FASTEST ? QUICK_DEFLATE_LEVEL : DEFAULT_DEFLATE_LEVEL);
    png_write_info(png, info);
    // A PNG file's rows run from the top down.
    for (int row = _size.y - 1; row >= 0; --row) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&_pixels[static_cast<size_t>(row) * _size.x]));
    }
    png_write_end(png, nullptr);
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
