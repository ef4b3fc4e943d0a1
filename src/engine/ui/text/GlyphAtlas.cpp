#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr Vector2Int FIRST_SIZE(1024, 512);
constexpr int LARGEST_SIDE = 2048;
/// Sizes that differ by less than one such step of a pixel share their glyphs.
constexpr float SIZE_STEPS = 4;
/// A clear rim, so that filtering neither cuts a glyph's edge nor reaches its neighbour.
constexpr int RIM = 1;
/// White, or filtering would darken the edges.
constexpr Color CLEAR_WHITE(1, 1, 1, 0);
/// The glyphs measured and not drawn that are kept, some hundred kilobytes.
constexpr int MAX_MEASURED = 10000;
/// The pictures of glyphs looked at and not drawn that are kept, a few megabytes.
constexpr int MAX_PICTURES = 2000;

Bitmap ToBitmap(const GlyphBitmap& glyph)
{
    Bitmap bitmap(Vector2Int(glyph.width, glyph.height) + 2 * RIM, CLEAR_WHITE);
    const std::span<Pixel> pixels = bitmap.Pixels();
    // The glyph's rows run down from its top, the bitmap's up from its bottom.
    for (int row = 0; row < glyph.height; ++row) {
        const auto from = glyph.coverage.begin() + row * glyph.width;
        const auto to = pixels.begin() + (RIM + glyph.height - 1 - row) * bitmap.Width() + RIM;
        for (int column = 0; column < glyph.width; ++column) {
            to[column].a = from[column];
        }
        if (!glyph.colors.empty()) {
            const auto colors = glyph.colors.begin() + 3 * row * glyph.width;
            for (int column = 0; column < glyph.width; ++column) {
                to[column].r = colors[3 * column];
                to[column].g = colors[3 * column + 1];
                to[column].b = colors[3 * column + 2];
            }
        }
    }
    return bitmap;
}

uint64_t SizeInSteps(float pixelSize)
{
    return Math::RoundToInt(pixelSize * SIZE_STEPS);
}

/// Where an entry is kept: by face, size, step and glyph.
std::pair<const FontFace*, uint64_t> KeyOf(const Glyph& glyph, uint64_t sizeInSteps, int subpixelStep)
{
    const uint64_t variant = sizeInSteps * GlyphAtlas::SUBPIXEL_STEPS + subpixelStep;
    return {glyph.face, variant << 32 | glyph.index};
}

/// Around the pen, with the rim.
Rect QuadAround(const GlyphBitmap& glyph)
{
    const Vector2 corner(glyph.left - RIM, glyph.top - glyph.height - RIM);
    return Rect::FromMinMax(corner, corner + Vector2(glyph.width + 2 * RIM, glyph.height + 2 * RIM));
}

} // namespace

GlyphAtlas::GlyphAtlas() : _texture(New<Texture2D>(Bitmap(FIRST_SIZE, CLEAR_WHITE))), _packer(FIRST_SIZE) {}

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph, float pixelSize, int subpixelStep)
{
    const uint64_t sizeInSteps = SizeInSteps(pixelSize);
    const auto key = KeyOf(glyph, sizeInSteps, subpixelStep);
    if (const Entry* known = _entries.Find(key)) {
        return *known;
    }
    const Entry entry = Add(Rasterize(glyph, sizeInSteps, subpixelStep));
    _entries.Add(key, entry);
    return entry;
}

Rect GlyphAtlas::QuadOf(const Glyph& glyph, float pixelSize, int subpixelStep)
{
    const uint64_t sizeInSteps = SizeInSteps(pixelSize);
    const auto key = KeyOf(glyph, sizeInSteps, subpixelStep);
    if (const Entry* known = _entries.Find(key)) {
        return known->quad;
    }
    if (const Rect* measured = _measured.Find(key)) {
        return *measured;
    }
    const GlyphBitmap bitmap = Rasterize(glyph, sizeInSteps, subpixelStep);
    const Rect quad = bitmap.coverage.empty() ? Rect() : QuadAround(bitmap);
    if (_measured.Size() >= MAX_MEASURED) {
        _measured.Clear();
    }
    _measured.Add(key, quad);
    return quad;
}

GlyphAtlas::Picture GlyphAtlas::PictureOf(const Glyph& glyph, float pixelSize, int subpixelStep)
{
    const uint64_t sizeInSteps = SizeInSteps(pixelSize);
    const auto key = KeyOf(glyph, sizeInSteps, subpixelStep);
    if (const Picture* known = _pictures.Find(key)) {
        return *known;
    }
    const GlyphBitmap bitmap = Rasterize(glyph, sizeInSteps, subpixelStep);
    Picture picture;
    if (!bitmap.coverage.empty()) {
        picture = {QuadAround(bitmap), std::make_shared<const Bitmap>(ToBitmap(bitmap))};
    }
    if (_pictures.Size() >= MAX_PICTURES) {
        _pictures.Clear();
    }
    _pictures.Add(key, picture);
    return picture;
}

GlyphBitmap GlyphAtlas::Rasterize(const Glyph& glyph, uint64_t sizeInSteps, int subpixelStep) const
{
    const float shift = static_cast<float>(subpixelStep) / SUBPIXEL_STEPS;
    return glyph.face->Rasterize(glyph.index, sizeInSteps / SIZE_STEPS, shift);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& glyph)
{
    if (glyph.coverage.empty()) {
        return {};
    }
    const Bitmap bitmap = ToBitmap(glyph);
    std::optional<Vector2Int> origin = _packer.Reserve(bitmap.Size());
    if (!origin) {
        StartAfresh();
        origin = _packer.Reserve(bitmap.Size());
    }
    if (!origin) {
        return {};
    }
    _texture->Paste(bitmap, *origin);

    const PixelRect area{origin->x, origin->y, bitmap.Width(), bitmap.Height()};
    return {
        .quad = QuadAround(glyph),
        .uv = area.AsFractionOf(_texture->Size()),
        .texels = Vector2(static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())),
        .isColored = !glyph.colors.empty(),
    };
}

void GlyphAtlas::StartAfresh()
{
    const Vector2Int doubled = _texture->Size() * 2;
    const Vector2Int size(std::min(doubled.x, LARGEST_SIDE), std::min(doubled.y, LARGEST_SIDE));
    _texture->SetPixels(Bitmap(size, CLEAR_WHITE));
    _packer = SkylinePacker(size);
    _entries.Clear();
    ++_generation;
}

} // namespace Engine
