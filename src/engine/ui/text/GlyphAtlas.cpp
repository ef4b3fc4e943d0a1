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

} // namespace

GlyphAtlas::GlyphAtlas() : _texture(New<Texture2D>(Bitmap(FIRST_SIZE, CLEAR_WHITE))), _packer(FIRST_SIZE) {}

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph, float pixelSize, int subpixelStep)
{
    const uint64_t sizeInSteps = Math::RoundToInt(pixelSize * SIZE_STEPS);
    const uint64_t variant = sizeInSteps * SUBPIXEL_STEPS + subpixelStep;
    const std::pair<const FontFace*, uint64_t> key(glyph.face, variant << 32 | glyph.index);
    if (const Entry* known = _entries.Find(key)) {
        return *known;
    }
    const float shift = static_cast<float>(subpixelStep) / SUBPIXEL_STEPS;
    const Entry entry = Add(glyph.face->Rasterize(glyph.index, sizeInSteps / SIZE_STEPS, shift));
    _entries.Add(key, entry);
    return entry;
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

    const Vector2 corner(glyph.left - RIM, glyph.top - glyph.height - RIM);
    const PixelRect area{origin->x, origin->y, bitmap.Width(), bitmap.Height()};
    return {
        .quad = Rect::FromMinMax(corner, corner + Vector2(area.Size())),
        .uv = area.AsFractionOf(_texture->Size()),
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
