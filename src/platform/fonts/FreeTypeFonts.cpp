#include "platform/fonts/FreeTypeFonts.h"

#include "base/text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

namespace Engine {
namespace {

/// FreeType counts pixels in 64ths and matrix entries in 65536ths.
constexpr float SUBPIXELS = 64;
constexpr FT_Fixed MATRIX_ONE = 0x10000;
constexpr FT_Matrix IMITATED_SLANT = {MATRIX_ONE, MATRIX_ONE / 5, 0, MATRIX_ONE};
/// How much an imitated bold widens a glyph, as a fraction of the font size.
constexpr float IMITATED_WEIGHT = 0.035f;
/// Fontconfig's name for the faces that it prefers for emoji.
constexpr const char* EMOJI_FAMILY = "emoji";

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;
using Shaper = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;
using ShapingBuffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using CharacterSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

class FreeTypeFace final : public FontFace
{
public:
    FreeTypeFace(Face face, FontStyle style, const std::string& path, int index)
        : _face(std::move(face)),
          _drawsInColor(!FT_IS_SCALABLE(_face.get()) && FT_HAS_COLOR(_face.get())),
          _unitsPerEm(_drawsInColor ? UnitsPerEmOfFile(*_face) : _face->units_per_EM),
          // Pictures are neither emboldened nor slanted.
          _imitatesBold(!_drawsInColor && IsBold(style) && (_face->style_flags & FT_STYLE_FLAG_BOLD) == 0),
          _imitatesItalic(!_drawsInColor && IsItalic(style) && (_face->style_flags & FT_STYLE_FLAG_ITALIC) == 0),
          _shaper(NewShaper(path, index, _unitsPerEm)),
          _buffer(hb_buffer_create(), hb_buffer_destroy)
    {
    }

    FontMetrics Metrics() const override
    {
        if (_drawsInColor) {
            const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(_face.get(), FT_SFNT_HHEA));
            return header ? FontMetrics{.ascent = ToFontSizes(header->Ascender),
                                        .descent = ToFontSizes(-header->Descender)}
                          : FontMetrics{};
        }
        return {.ascent = ToFontSizes(_face->ascender), .descent = ToFontSizes(-_face->descender)};
    }

    std::uint32_t FindGlyph(char32_t character) const override { return FT_Get_Char_Index(_face.get(), character); }

    float Advance(std::uint32_t glyph) const override
    {
        if (_drawsInColor) {
            return ToFontSizes(hb_font_get_glyph_h_advance(_shaper.get(), glyph));
        }
        FT_Fixed advance = 0;
        FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
        return ToFontSizes(advance) + (_imitatesBold ? IMITATED_WEIGHT : 0);
    }

    bool DrawsInColor() const { return _drawsInColor; }

    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift) override
    {
        if (_drawsInColor) {
            return RasterizeInColor(glyph, pixelSize);
        }
        // Light hinting snaps only heights to the pixel grid, which leaves the unhinted advances true.
        if (FT_Set_Char_Size(_face.get(), 0, std::lround(pixelSize * SUBPIXELS), 0, 0) != 0 ||
            FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
            return {};
        }
        FT_GlyphSlot slot = _face->glyph;
        if (_imitatesBold) {
            FT_Outline_EmboldenXY(&slot->outline, std::lround(pixelSize * IMITATED_WEIGHT * SUBPIXELS), 0);
        }
        if (_imitatesItalic) {
            FT_Outline_Transform(&slot->outline, &IMITATED_SLANT);
        }
        FT_Outline_Translate(&slot->outline, std::lround(shift * SUBPIXELS), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            return {};
        }
        return CopyBitmap(*slot);
    }

protected:
    std::vector<ShapedGlyph> ShapeAnew(std::u32string_view characters, TextDirection direction) override
    {
        hb_buffer_clear_contents(_buffer.get());
        const auto* codes = reinterpret_cast<const std::uint32_t*>(characters.data());
        const int count = static_cast<int>(characters.size());
        hb_buffer_add_utf32(_buffer.get(), codes, count, 0, count);
        hb_buffer_guess_segment_properties(_buffer.get());
        // The line's levels choose the direction, not the script: digits in a Persian name run left to right.
        hb_buffer_set_direction(_buffer.get(),
                                direction == TextDirection::RIGHT_TO_LEFT ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // A letter's marks join its cluster, so that they stay where the face puts them whatever the letter spacing.
        hb_buffer_set_cluster_level(_buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
        hb_shape(_shaper.get(), _buffer.get(), nullptr, 0);

        unsigned int glyphCount = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer.get(), &glyphCount);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer.get(), nullptr);
        std::vector<ShapedGlyph> glyphs;
        glyphs.reserve(glyphCount);
        for (unsigned int index = 0; index < glyphCount; ++index) {
            const hb_glyph_position_t& position = positions[index];
            // A mark that takes no room takes none in bold either.
            const bool widens = _imitatesBold && position.x_advance != 0;
            glyphs.push_back({
                .index = infos[index].codepoint,
                .character = static_cast<int>(infos[index].cluster),
                .advance = ToFontSizes(position.x_advance) + (widens ? IMITATED_WEIGHT : 0),
                .offset = {ToFontSizes(position.x_offset), ToFontSizes(position.y_offset)},
            });
        }
        return glyphs;
    }

private:
    /// Shapes in design units, as the advances are measured, so that no size or hinting changes a line's breaks. The
    /// shaper maps the file rather than copy its tables, which for the CJK faces come to megabytes.
    static Shaper NewShaper(const std::string& path, int index, int unitsPerEm)
    {
        hb_blob_t* file = hb_blob_create_from_file(path.c_str());
        hb_face_t* face = hb_face_create(file, index);
        Shaper shaper(hb_font_create(face), hb_font_destroy);
        hb_face_destroy(face);
        hb_blob_destroy(file);
        hb_font_set_scale(shaper.get(), unitsPerEm, unitsPerEm);
        return shaper;
    }

    /// A colour face holds its pictures at a few fixed sizes: the smallest strike no smaller than the text, or else the
    /// largest, is scaled to the text's pixel size. Its pixels are blue, green, red and alpha, alpha multiplied in.
    GlyphBitmap RasterizeInColor(std::uint32_t glyph, float pixelSize)
    {
        const int strike = ChooseStrike(pixelSize);
        if (FT_Select_Size(_face.get(), strike) != 0 || FT_Load_Glyph(_face.get(), glyph, FT_LOAD_COLOR) != 0) {
            return {};
        }
        const FT_Bitmap& source = _face->glyph->bitmap;
        if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) {
            return {};
        }
        const float scale = pixelSize * SUBPIXELS / static_cast<float>(_face->available_sizes[strike].y_ppem);
        GlyphBitmap bitmap = {
            .width = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) * scale))),
            .height = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.rows) * scale))),
            .left = static_cast<int>(std::lround(static_cast<float>(_face->glyph->bitmap_left) * scale)),
            .top = static_cast<int>(std::lround(static_cast<float>(_face->glyph->bitmap_top) * scale)),
        };
        bitmap.coverage.reserve(bitmap.width * bitmap.height);
        bitmap.colors.reserve(3 * bitmap.width * bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                AddAveragePixel(source, x, y, bitmap);
            }
        }
        return bitmap;
    }

    int ChooseStrike(float pixelSize) const
    {
        int chosen = 0;
        for (int strike = 0; strike < _face->num_fixed_sizes; ++strike) {
            const float size = static_cast<float>(_face->available_sizes[strike].y_ppem) / SUBPIXELS;
            const float chosenSize = static_cast<float>(_face->available_sizes[chosen].y_ppem) / SUBPIXELS;
            const bool isCloserFit =
                size >= pixelSize ? chosenSize < pixelSize || size < chosenSize : size > chosenSize;
            if (isCloserFit) {
                chosen = strike;
            }
        }
        return chosen;
    }

    /// Averages the source pixels under the scaled pixel at column x and row y, each by how much of it they cover, and
    /// gives the colour back without its alpha multiplied in.
    static void AddAveragePixel(const FT_Bitmap& source, int x, int y, GlyphBitmap& bitmap)
    {
        const float stepX = static_cast<float>(source.width) / static_cast<float>(bitmap.width);
        const float stepY = static_cast<float>(source.rows) / static_cast<float>(bitmap.height);
        const float left = static_cast<float>(x) * stepX;
        const float top = static_cast<float>(y) * stepY;
        float sums[4] = {};
        float area = 0;
        for (int row = static_cast<int>(top); row < static_cast<int>(source.rows) && row < top + stepY; ++row) {
            const float height = std::min(top + stepY, row + 1.0f) - std::max(top, static_cast<float>(row));
            const unsigned char* pixels = source.buffer + row * source.pitch;
            for (int column = static_cast<int>(left); column < static_cast<int>(source.width) && column < left + stepX;
                 ++column) {
                const float width = std::min(left + stepX, column + 1.0f) - std::max(left, static_cast<float>(column));
                const float weight = width * height;
                for (int channel = 0; channel < 4; ++channel) {
                    sums[channel] += weight * pixels[4 * column + channel];
                }
                area += weight;
            }
        }
        const float alpha = area > 0 ? sums[3] / area : 0;
        bitmap.coverage.push_back(static_cast<std::uint8_t>(std::lround(alpha)));
        // Blue, green and red, turned to red, green and blue.
        for (int channel = 2; channel >= 0; --channel) {
            const float straight = sums[3] > 0 ? sums[channel] / sums[3] * 255 : 0;
            bitmap.colors.push_back(static_cast<std::uint8_t>(std::lround(std::min(straight, 255.0f))));
        }
    }

    static GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot)
    {
        GlyphBitmap bitmap = {
            .width = static_cast<int>(slot.bitmap.width),
            .height = static_cast<int>(slot.bitmap.rows),
            .left = slot.bitmap_left,
            .top = slot.bitmap_top,
        };
        for (int y = 0; y < bitmap.height; ++y) {
            const unsigned char* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
        }
        return bitmap;
    }

    /// FreeType gives a face of fixed sizes no design units; its file still measures in them.
    static int UnitsPerEmOfFile(FT_FaceRec_& face)
    {
        const auto* header = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(&face, FT_SFNT_HEAD));
        return header && header->Units_Per_EM > 0 ? header->Units_Per_EM : 1;
    }

    float ToFontSizes(long designUnits) const { return static_cast<float>(designUnits) / _unitsPerEm; }

    Face _face;
    bool _drawsInColor;
    int _unitsPerEm;
    bool _imitatesBold;
    bool _imitatesItalic;
    Shaper _shaper;
    ShapingBuffer _buffer;
};

const FcChar8* ToFontconfig(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

Pattern NewRequest(const std::string& family, FontStyle style)
{
    Pattern request(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(request.get(), FC_FAMILY, ToFontconfig(family));
    FcPatternAddInteger(request.get(), FC_WEIGHT, IsBold(style) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request.get(), FC_SLANT, IsItalic(style) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(request.get(), FC_OUTLINE, FcTrue);
    return request;
}

Pattern BestMatch(FcPattern& request)
{
    FcConfigSubstitute(nullptr, &request, FcMatchPattern);
    FcDefaultSubstitute(&request);
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, &request, &result), FcPatternDestroy);
}

bool IsOfFamily(const FcPattern& font, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, ToFontconfig(family)) == 0) {
            return true;
        }
    }
    return false;
}

/// In the background the start does other work meanwhile; deferred, the first search waits for the reading.
std::launch PolicyOf(FontSearchStart start)
{
    return start == FontSearchStart::IN_BACKGROUND ? std::launch::async : std::launch::deferred;
}

class FreeTypeFonts final : public FontBackend
{
public:
    // Fontconfig reads its configuration and its caches of the fonts on first use, which takes a while.
    explicit FreeTypeFonts(FontSearchStart start) : _configuration(std::async(PolicyOf(start), [] { FcInit(); }))
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
    }

    FontFace* FindFace(std::string_view family, FontStyle style) override
    {
        _configuration.wait();
        const std::string name(family);
        const auto [entry, isNew] = _families.try_emplace({name, style}, nullptr);
        if (isNew) {
            // Fontconfig always offers something, however unlike the request.
            const Pattern match = BestMatch(*NewRequest(name, style));
            entry->second = match && IsOfFamily(*match, name) ? Open(*match, style) : nullptr;
        }
        return entry->second;
    }

    /// Among the faces that have a pictograph, Fontconfig's emoji family puts those that draw it in colour before the
    /// plain symbol faces.
    FontFace* FindFaceWith(char32_t character, FontStyle style) override
    {
        return FindFamilyWith(Unicode::IsPictograph(character) ? EMOJI_FAMILY : "sans-serif", character, style);
    }

    /// Texts ask again at each layout for a symbol whose selector asks for an emoji.
    FontFace* FindEmojiFaceWith(char32_t character) override
    {
        const auto [entry, isNew] = _emojiFaces.try_emplace(character, nullptr);
        if (isNew) {
            FreeTypeFace* face = FindFamilyWith(EMOJI_FAMILY, character, FontStyle::NORMAL);
            entry->second = face != nullptr && face->DrawsInColor() ? face : nullptr;
        }
        return entry->second;
    }

private:
    FreeTypeFace* FindFamilyWith(const char* family, char32_t character, FontStyle style)
    {
        _configuration.wait();
        const CharacterSet wanted(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(wanted.get(), character);
        const Pattern request = NewRequest(family, style);
        FcPatternAddCharSet(request.get(), FC_CHARSET, wanted.get());
        const Pattern match = BestMatch(*request);
        FreeTypeFace* face = match ? Open(*match, style) : nullptr;
        return face != nullptr && face->FindGlyph(character) != FontFace::MISSING_GLYPH ? face : nullptr;
    }

    /// Outline faces, and the colour faces that hold pictures at fixed sizes.
    FreeTypeFace* Open(const FcPattern& font, FontStyle style)
    {
        FcChar8* file = nullptr;
        if (FcPatternGetString(&font, FC_FILE, 0, &file) != FcResultMatch) {
            return nullptr;
        }
        int index = 0;
        FcPatternGetInteger(&font, FC_INDEX, 0, &index);
        const std::string path = reinterpret_cast<const char*>(file);

        const auto [entry, isNew] = _faces.try_emplace({path, index, style});
        FT_Face opened = nullptr;
        if (isNew && FT_New_Face(_library.get(), path.c_str(), index, &opened) == 0) {
            Face face(opened, FT_Done_Face);
            if (FT_IS_SCALABLE(opened) || (FT_HAS_COLOR(opened) && FT_HAS_FIXED_SIZES(opened))) {
                entry->second = std::make_unique<FreeTypeFace>(std::move(face), style, path, index);
            }
        }
        return entry->second.get();
    }

    std::future<void> _configuration;
    Library _library{nullptr, FT_Done_FreeType};
    std::map<std::tuple<std::string, int, FontStyle>, std::unique_ptr<FreeTypeFace>> _faces;
    std::map<std::pair<std::string, FontStyle>, FontFace*> _families;
    std::map<char32_t, FontFace*> _emojiFaces;
};

} // namespace

std::unique_ptr<FontBackend> CreateFreeTypeFonts(FontSearchStart start)
{
    return std::make_unique<FreeTypeFonts>(start);
}

} // namespace Engine
