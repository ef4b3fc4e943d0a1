#pragma once

#include "base/containers/ClearedAllocator.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Whole pixels, from the bottom left.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect FromSize(Vector2Int size) { return {0, 0, size.x, size.y}; }

    Vector2Int Origin() const { return {x, y}; }
    Vector2Int Size() const { return {width, height}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(const PixelRect& inner) const;
    /// The smallest rectangle round both. An empty one adds nothing.
    PixelRect Union(const PixelRect& other) const;
    Rect AsFractionOf(Vector2Int wholeSize) const;
    bool operator==(const PixelRect&) const = default;
};

/// A colour as textures store it. Alpha is not multiplied in.
struct Pixel
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel FromColor(Color color);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// How much ToPng works at a small file.
enum class PngEffort
{
    SMALLEST,
    /// For a picture that is only looked at: written two to three times sooner, in a file about a third larger.
    FASTEST
};

/// A picture in main memory. Row 0 is the bottom row.
class Bitmap
{
public:
    static constexpr int MAX_SIDE = 16384;

    Bitmap() = default;
    explicit Bitmap(Vector2Int size, Color fill = Color::CLEAR);
    // The pixels' allocator is not the standard one, so a vector of them is let go one pixel at a time unless the
    // optimised engine does it: these are defined in its own file.
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap();

    /// Throws a FormatError for anything but a whole PNG file.
    static Bitmap FromPng(std::string_view bytes);
    /// The size of a PNG file's picture, without decoding it. Throws a FormatError unless the file is whole, to its
    /// last chunk, and each chunk has its checksum.
    static Vector2Int CheckPng(std::string_view bytes);
    std::string ToPng(PngEffort effort = PngEffort::SMALLEST) const;

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vector2Int Size() const { return _size; }
    PixelRect Area() const { return PixelRect::FromSize(_size); }

    /// These throw an IndexError outside the picture.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    Bitmap Crop(PixelRect area) const;
    void Paste(const Bitmap& source, Vector2Int origin);

    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Most libraries keep the top row first.
    void FlipRows();
    void MakeOpaque();

private:
    size_t IndexOf(int x, int y) const;
    void RequireInside(PixelRect area) const;

    Vector2Int _size;
    /// A clear picture, such as a new atlas page, costs nothing until it is drawn on.
    std::vector<Pixel, Base::ClearedAllocator<Pixel>> _pixels;
};

} // namespace Engine
