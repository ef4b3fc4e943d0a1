#include "platform/fonts/FreeTypeFonts.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <string>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace Engine {
namespace {

/// FreeType counts pixels in 64ths and matrix entries in 65536ths.
constexpr float SUBPIXELS = 64;
constexpr FT_Fixed MATRIX_ONE = 0x10000;
constexpr FT_Matrix IMITATED_SLANT = {MATRIX_ONE, MATRIX_ONE / 5, 0, MATRIX_ONE};
/// How much an imitated bold widens a glyph, as a fraction of the font size.
constexpr float IMITATED_WEIGHT = 0.035f;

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
          _imitatesBold(IsBold(style) && (_face->style_flags & FT_STYLE_FLAG_BOLD) == 0),
          _imitatesItalic(IsItalic(style) && (_face->style_flags & FT_STYLE_FLAG_ITALIC) == 0),
          _shaper(NewShaper(path, index, _face->units_per_EM)),
          _buffer(hb_buffer_create(), hb_buffer_destroy)
    {
    }

    FontMetrics Metrics() const override
    {
        return {.ascent = ToFontSizes(_face->ascender), .descent = ToFontSizes(-_face->descender)};
    }

    std::uint32_t FindGlyph(char32_t character) const override { return FT_Get_Char_Index(_face.get(), character); }

    float Advance(std::uint32_t glyph) const override
    {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
        return ToFontSizes(advance) + (_imitatesBold ? IMITATED_WEIGHT : 0);
    }

    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift) override
    {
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
    std::vector<ShapedGlyph> ShapeAnew(std::u32string_view characters) override
    {
        hb_buffer_clear_contents(_buffer.get());
        const auto* codes = reinterpret_cast<const std::uint32_t*>(characters.data());
        const int count = static_cast<int>(characters.size());
        hb_buffer_add_utf32(_buffer.get(), codes, count, 0, count);
        hb_buffer_guess_segment_properties(_buffer.get());
        // Lines run left to right, so a run of a right-to-left script keeps its characters' order.
        hb_buffer_set_direction(_buffer.get(), HB_DIRECTION_LTR);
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

    float ToFontSizes(long designUnits) const { return static_cast<float>(designUnits) / _face->units_per_EM; }

    Face _face;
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

    FontFace* FindFaceWith(char32_t character, FontStyle style) override
    {
        _configuration.wait();
        const CharacterSet wanted(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(wanted.get(), character);
        const Pattern request = NewRequest("sans-serif", style);
        FcPatternAddCharSet(request.get(), FC_CHARSET, wanted.get());
        const Pattern match = BestMatch(*request);
        FontFace* face = match ? Open(*match, style) : nullptr;
        return face != nullptr && face->FindGlyph(character) != FontFace::MISSING_GLYPH ? face : nullptr;
    }

private:
    FontFace* Open(const FcPattern& font, FontStyle style)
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
            if (FT_IS_SCALABLE(opened)) {
                entry->second = std::make_unique<FreeTypeFace>(std::move(face), style, path, index);
            }
        }
        return entry->second.get();
    }

    std::future<void> _configuration;
    Library _library{nullptr, FT_Done_FreeType};
    std::map<std::tuple<std::string, int, FontStyle>, std::unique_ptr<FreeTypeFace>> _faces;
    std::map<std::pair<std::string, FontStyle>, FontFace*> _families;
};

} // namespace

std::unique_ptr<FontBackend> CreateFreeTypeFonts(FontSearchStart start)
{
    return std::make_unique<FreeTypeFonts>(start);
}

} // namespace Engine
