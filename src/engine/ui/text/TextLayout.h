#pragma once

#include "base/math/Rect.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextSettings.h"

namespace Engine {

/// A text broken into lines and placed in a rectangle. It depends on no screen and no graphics device.
///
/// Places in the text are byte offsets into the string as given, tags included.
class TextLayout
{
public:
    struct Character
    {
        StyledCharacter source;
        /// Whether a cluster starts with it (Unicode::FindClusterStarts): a caret stands before such a character only,
        /// and a line breaks before one only.
        bool startsCluster = true;
        /// The first glyph of its glyph group, with its share of the group's advance. A character that its group shows
        /// with the one before has no face.
        Glyph glyph;
        float fontSize = 0;
        float advance = 0;
        /// The pen on the baseline.
        Vector2 position;
    };

    /// One of the glyphs that the face shaped a glyph group into, in their order. A glyph group is what a face shapes
    /// as one: a cluster, a ligature of several, or a conjunct that a face draws across clusters.
    struct GroupGlyph
    {
        /// The group's first character, whose face the glyph is of.
        int character = 0;
        std::uint32_t index = FontFace::MISSING_GLYPH;
        /// From that character's pen, as a fraction of its font size, y up.
        Vector2 offset;
    };

    struct Line
    {
        /// Its characters, with the blanks and the line break that end it.
        int first = 0;
        int end = 0;
        float ascent = 0;
        float descent = 0;
        /// Without the blanks at its end.
        Rect box;
    };

    /// How a text falls short of its rectangle, in the order in which they are told.
    enum class Fault
    {
        NONE,
        /// A word had to be split over two lines, at the smallest size that best fit allows.
        BROKEN_WORD,
        /// Lines were dropped.
        CUT,
        /// What is shown stands out of the rectangle: a line wider, or a first line higher.
        OVERRUN
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextSettings& settings, const Rect& area);

    /// The size that the text takes at its full font size when wrapped to `width`, or not wrapped at all.
    static Vector2 Measure(std::string_view text, const TextSettings& settings, float width = Math::INFINITE);

    /// Truncated characters and lines are left out. Even an empty text has one line.
    const std::vector<Character>& Characters() const { return _characters; }
    /// What the characters show, in the order of the characters.
    const std::vector<GroupGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<Line>& Lines() const { return _lines; }
    /// The font size that best fit chose.
    int FontSize() const { return _fontSize; }
    /// Whether the rectangle holds the text whole, as it was laid out.
    Fault GetFault() const { return _fault; }

    /// One rectangle for each line that shows some of the bytes from `begin` up to `end`.
    std::vector<Rect> BoxesOf(int begin, int end) const;
    /// A rectangle without width, in front of the character at `offset`.
    Rect CaretAt(int offset) const;
    /// Where a caret put down at `point` stands.
    int OffsetAt(Vector2 point) const;

private:
    void Shape(const TextSettings& settings);
    int EndOfCluster(int first) const;
    void ShowInOneFace(int first, int end);
    bool AsksForAnEmoji(int first, int end) const;
    void ShowInFace(FontFace& face, int first, int end);
    bool HasCluster(const FontFace& face, int first, int end) const;
    int EndOfRun(int first) const;
    /// `codes` is room for the run's characters, kept from run to run.
    void ShapeRun(int first, int end, std::u32string& codes);
    void ShareAdvance(int head, int next);
    void SetFontSize(const TextSettings& settings, int fontSize);
    /// False when a word had to be split.
    bool BreakLines(const TextSettings& settings, float width, const std::vector<bool>& lineStarts);
    int ClusterBoundary(int first, int index) const;
    void AddLine(const TextSettings& settings, int first, int end);
    void AddLastLine(const TextSettings& settings, int first, int end, float width,
                     const std::vector<bool>& lineStarts);
    std::u32string CodesOf(int first, int end) const;
    float WidthOf(int first, int end) const;
    /// True when it dropped a line.
    bool Truncate(float height);
    void Align(Alignment alignment, const Rect& area);
    Vector2 Size() const;
    int OffsetOf(int character) const;

    std::vector<Character> _characters;
    std::vector<GroupGlyph> _glyphs;
    std::vector<Line> _lines;
    int _fontSize = 0;
    int _endOffset = 0;
    Fault _fault = Fault::NONE;
};

} // namespace Engine
