/*
 * Turns characters into glyphs that a text can measure and draw. FindGlyph answers from a cache
 * keyed by character and text style; on a miss FindFaceWith picks the face, which then gives the
 * index and the advance. MainFace serves the metrics, and stands in for characters that no face
 * has. Both the glyphs and the main face are kept once found, so the settings must be in place
 * before the first call.
 */
#include "engine/ui/text/Font.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "base/types/Type.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr const char* DEFAULT_FAMILY = "Noto Sans";
constexpr const char* LAST_FALLBACKS[] = {DEFAULT_FAMILY, "Noto Sans CJK SC"};
constexpr FontMetrics METRICS_WITHOUT_FACE = {.ascent = 0.9f, .descent = 0.25f};
/// Code points take 21 bits; the style goes above them in a glyph's key.
constexpr int CODE_POINT_BITS = 21;

struct DefaultFont
{
    Ref<Font> font = Font::FromFamily(DEFAULT_FAMILY);
};

FontFace* FindFamilyWith(char32_t character, std::string_view family, FontStyle style)
{
    // An installed family that lacks the character counts as not found, so the search moves on to
    // the next one.
    FontFace* face = Global<FontBackend>().FindFace(family, style);
    return face && face->FindGlyph(character) != FontFace::MISSING_GLYPH ? face : nullptr;
}

} // namespace

void Font::Describe(TypeBuilder<Font>& type)
{
    type.Field("family", &Font::family);
    type.Field("style", &Font::style);
    type.Field("fallbacks", &Font::fallbacks);
}

Font& Font::Default()
{
    return *Global<DefaultFont>().font;
}

Ref<Font> Font::FromFamily(std::string family, FontStyle style)
{
    const Ref<Font> font = New<Font>();
    // Copied before the next line moves the string away.
    font->name = family;
    font->family = std::move(family);
    font->style = style;
    return font;
}

FontMetrics Font::Metrics()
{
    const FontFace* face = MainFace();
    return face ? face->Metrics() : METRICS_WITHOUT_FACE;
}

const Glyph& Font::FindGlyph(char32_t character, FontStyle textStyle)
{
    // The shift binds before the or: BOLD_ITALIC, 3, with U+0041 gives 0x600041.
    const std::uint32_t key = static_cast<std::uint32_t>(textStyle) << CODE_POINT_BITS | character;
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) {
        return known->second;
    }

    Glyph glyph = {.face = FindFaceWith(character, style | textStyle)};
    if (!glyph.face) {
        // The main face lacks the character too, so its missing glyph is shown. Without any face
        // the glyph keeps its zero advance, and that result is cached as well.
        glyph.face = MainFace();
    }
    if (glyph.face) {
        glyph.index = glyph.face->FindGlyph(character);
        glyph.advance = glyph.face->Advance(glyph.index);
    }
    // References into an unordered_map survive later insertions, so the returned glyph stays valid
    // as the cache grows.
    return _glyphs[key] = glyph;
}

float Font::Advance(char32_t character, float fontSize, FontStyle textStyle)
{
    return FindGlyph(character, textStyle).advance * fontSize;
}

FontFace* Font::FindEmojiFaceWith(char32_t character)
{
    return Global<FontBackend>().FindEmojiFaceWith(character);
}

/// A character that shows as an emoji is drawn in colour, even where the family has a plain form of it.
FontFace* Font::FindFaceWith(char32_t character, FontStyle faceStyle) const
{
    if (Unicode::HasEmojiPresentation(character)) {
        if (FontFace* face = FindEmojiFaceWith(character)) {
            return face;
        }
    }
    if (FontFace* face = FindFamilyWith(character, family, faceStyle)) {
        return face;
    }
    for (const std::string& fallback : fallbacks) {
        if (FontFace* face = FindFamilyWith(character, fallback, faceStyle)) {
            return face;
        }
    }
    for (const char* fallback : LAST_FALLBACKS) {
        if (FontFace* face = FindFamilyWith(character, fallback, faceStyle)) {
            return face;
        }
    }
    return Global<FontBackend>().FindFaceWith(character, faceStyle);
}

FontFace* Font::MainFace()
{
    // The flag is set before the search, so a family that is not found is sought and reported only
    // once.
    if (std::exchange(_hasSoughtMainFace, true)) {
        return _mainFace;
    }
    _mainFace = Global<FontBackend>().FindFace(family, style);
    if (!_mainFace) {
        Console::Error(fmt::format("The font \"{}\" needs the family \"{}\", which is not installed.", name, family));
        // Any face that can show a plain Latin letter stands in, sought through the fallbacks
        // first; it may still be null.
        _mainFace = FindFaceWith(U'A', style);
    }
    return _mainFace;
}

} // namespace Engine
