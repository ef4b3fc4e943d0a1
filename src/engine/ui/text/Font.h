#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/text/FontBackend.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A character as one face shows it.
struct Glyph
{
    /// Null when no font is installed at all, and in a text for a character that a ligature shows with the one before.
    FontFace* face = nullptr;
    std::uint32_t index = FontFace::MISSING_GLYPH;
    /// As a fraction of the font size.
    float advance = 0;
};

/// An installed font family. A character that it lacks comes from its fallbacks, and then from any installed font, so
/// every font shows Latin, Cyrillic, Chinese, Japanese and Korean. The settings are read on first use.
class Font : public Asset
{
    DECLARE_TYPE(Font, Asset);

public:
    static void Describe(TypeBuilder<Font>& type);

    /// The font of a text that names none.
    static Font& Default();
    static Ref<Font> FromFamily(std::string family, FontStyle style = FontStyle::NORMAL);

    FontMetrics Metrics();
    /// `textStyle` adds to the font's own style.
    const Glyph& FindGlyph(char32_t character, FontStyle textStyle);
    /// How far the character moves the pen, in the units of `fontSize`.
    float Advance(char32_t character, float fontSize, FontStyle textStyle = FontStyle::NORMAL);
    /// The installed face that draws the character as an emoji in colour, or none.
    static FontFace* FindEmojiFaceWith(char32_t character);

    std::string family;
    FontStyle style = FontStyle::NORMAL;
    /// Families to try next. The order decides whose Han characters are shown: Chinese, Japanese or Korean ones.
    std::vector<std::string> fallbacks;

private:
    FontFace* FindFaceWith(char32_t character, FontStyle faceStyle) const;
    FontFace* MainFace();

    std::unordered_map<std::uint32_t, Glyph> _glyphs;
    FontFace* _mainFace = nullptr;
    bool _hasSoughtMainFace = false;
};

} // namespace Engine
