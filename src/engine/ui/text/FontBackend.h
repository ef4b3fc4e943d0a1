#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "engine/ui/text/FontStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The vertical measures of a face, as positive fractions of the font size.
struct FontMetrics
{
    float ascent = 0;
    float descent = 0;
};

/// The picture of one glyph, a byte of coverage per pixel, top row first.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top-left corner, in pixels, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
    /// Only for a glyph that has colours of its own, such as an emoji: red, green and blue for each pixel, not
    /// multiplied by the coverage, which stays its alpha.
    std::vector<std::uint8_t> colors;
};

/// Which way the letters of a run follow one another.
enum class TextDirection
{
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT
};

/// A glyph of a shaped run of characters.
struct ShapedGlyph
{
    std::uint32_t index = 0;
    /// The first character of the glyph's group, counted from the run's start: the characters that the face shapes
    /// as one. A group may have several glyphs, as a consonant and the vowel sign that goes before it, and a glyph may
    /// show several characters, as a ligature does: a group shows the characters up to the next group's. A group's
    /// glyphs stand together, and the groups follow the run's direction: from the first character on left to right,
    /// from the last right to left.
    int character = 0;
    /// As a fraction of the font size, with the face's kerning.
    float advance = 0;
    /// From the pen, as a fraction of the font size, y up: where a mark sits on its letter.
    Vector2 offset;
};

/// One family in one style. Its measures are unhinted fractions of the font size, so that a text breaks into the same
/// lines on every screen.
class FontFace
{
public:
    static constexpr std::uint32_t MISSING_GLYPH = 0;
    /// Some hundred kilobytes of glyphs. Texts that change all the time, such as a clock, bring new runs without end,
    /// so the face forgets all it keeps in a direction when it holds this many.
    static constexpr int MAX_SHAPED_RUNS = 2000;

    virtual ~FontFace() = default;

    virtual FontMetrics Metrics() const = 0;
    virtual std::uint32_t FindGlyph(char32_t character) const = 0;
    virtual float Advance(std::uint32_t glyph) const = 0;
    /// The glyphs of a run of characters that all come from this face, from left to right as they show, with the face's
    /// own kerning, ligatures and other features applied, and the joining forms of the letters that read right to
    /// left. They hold until the next call. A run shaped before is not shaped again: texts are laid out again at each
    /// width and size that they are measured for, and words come back often.
    const std::vector<ShapedGlyph>& Shape(const std::u32string& characters, TextDirection direction);
    /// `shift` moves the outline right by a fraction of a pixel.
    virtual GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift) = 0;

protected:
    virtual std::vector<ShapedGlyph> ShapeAnew(std::u32string_view characters, TextDirection direction) = 0;

private:
    /// By direction.
    OrderedMap<std::u32string, std::vector<ShapedGlyph>> _shapedRuns[2];
};

/// Finds the fonts of the operating system. The faces live as long as the back end.
class FontBackend
{
public:
    virtual ~FontBackend() = default;

    /// None when the family is not installed. A style that the family lacks is imitated.
    virtual FontFace* FindFace(std::string_view family, FontStyle style) = 0;
    /// Any face that can show the character; for a pictograph, a face that draws emoji in colour where one has it.
    virtual FontFace* FindFaceWith(char32_t character, FontStyle style) = 0;
    /// A face that draws the character as an emoji in colour, or none.
    virtual FontFace* FindEmojiFaceWith(char32_t character) = 0;
};

} // namespace Engine
