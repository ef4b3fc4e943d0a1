#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Rect.h"
#include "engine/render/textures/SkylinePacker.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/ui/text/Font.h"

#include <memory>

namespace Engine {

/// The one texture that holds the glyphs of all fonts, each drawn for the pixel size at which it is shown: a plain
/// glyph as white with its coverage in alpha, for the text's colour to tint, and an emoji in its own colours. When it
/// is full it starts afresh, and the texts on screen fill it again.
class GlyphAtlas
{
public:
    /// A glyph is kept for this many positions between two pixels.
    static constexpr int SUBPIXEL_STEPS = 3;

    struct Entry
    {
        /// Around the pen, in pixels. Empty for a glyph that draws nothing.
        Rect quad;
        Rect uv;
        /// The size of its picture, rim and all, in the texture's pixels.
        Vector2 texels;
        /// Its own colours, which the text's colour must not tint.
        bool isColored = false;
    };

    GlyphAtlas();

    Entry Find(const Glyph& glyph, float pixelSize, int subpixelStep);
    /// Where the glyph's picture would stand around the pen, in pixels, without putting it into the texture: a check
    /// that looks at texts no one draws leaves the texture as the drawn ones made it.
    Rect QuadOf(const Glyph& glyph, float pixelSize, int subpixelStep);

    /// A glyph's picture as the texture would hold it, and the quad around the pen that it fills, in pixels.
    struct Picture
    {
        Rect quad;
        /// Null for a glyph that draws nothing.
        std::shared_ptr<const Bitmap> bitmap;
    };
    /// The glyph's picture kept apart from the texture, for a check that looks at texts no one draws, as QuadOf does.
    Picture PictureOf(const Glyph& glyph, float pixelSize, int subpixelStep);

    Texture2D& GetTexture() const { return *_texture; }
    /// Changes when all earlier entries have become void.
    int Generation() const { return _generation; }

private:
    Entry Add(const GlyphBitmap& bitmap);
    GlyphBitmap Rasterize(const Glyph& glyph, uint64_t sizeInSteps, int subpixelStep) const;
    void StartAfresh();

    Ref<Texture2D> _texture;
    SkylinePacker _packer;
    OrderedMap<std::pair<const FontFace*, uint64_t>, Entry> _entries;
    /// The quads of glyphs that were measured and not drawn; forgotten with the entries.
    OrderedMap<std::pair<const FontFace*, uint64_t>, Rect> _measured;
    /// The pictures of glyphs that were looked at and not drawn, kept apart from the entries.
    OrderedMap<std::pair<const FontFace*, uint64_t>, Picture> _pictures;
    int _generation = 0;
};

} // namespace Engine
