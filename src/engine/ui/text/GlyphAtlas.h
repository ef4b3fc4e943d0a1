#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Rect.h"
#include "engine/render/textures/SkylinePacker.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/ui/text/Font.h"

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
        /// Its own colours, which the text's colour must not tint.
        bool isColored = false;
    };

    GlyphAtlas();

    Entry Find(const Glyph& glyph, float pixelSize, int subpixelStep);

    Texture2D& GetTexture() const { return *_texture; }
    /// Changes when all earlier entries have become void.
    int Generation() const { return _generation; }

private:
    Entry Add(const GlyphBitmap& bitmap);
    void StartAfresh();

    Ref<Texture2D> _texture;
    SkylinePacker _packer;
    OrderedMap<std::pair<const FontFace*, uint64_t>, Entry> _entries;
    int _generation = 0;
};

} // namespace Engine
