#pragma once

#include "base/math/Rect.h"
#include "base/text/Bidi.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextSettings.h"

namespace Engine {

/// A text broken into lines and placed in a rectangle. It depends on no screen and no graphics device.
///
/// Places in the text are byte offsets into the string as given, tags included. A line shows its characters in the
/// order of the Unicode bidirectional algorithm, so that a Persian name reads from right to left and the digits of a
/// number in it from left to right; a caret stands before a character on the side that it is read from. A text aligned
/// to the left is aligned to the start of each of its paragraphs, so that every line of a right-to-left paragraph
/// stands on the right; a centred or right alignment holds for every paragraph, as the screen, which it does not
/// mirror, puts them. A name stands apart, isolated in a left-to-right paragraph, so that one that reads right to left
/// stands at the start of its box as every other does.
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
        /// The left of its room on the baseline, which is the pen for a character that reads left to right.
        Vector2 position;
    };

    /// One of the glyphs that the face shaped a glyph group into, in their order. A glyph group is what a face shapes
    /// as one: a cluster, a ligature of several, or a conjunct that a face draws across clusters.
    struct GroupGlyph
    {
        /// The group's first character, whose face the glyph is of.
        int character = 0;
        std::uint32_t index = FontFace::MISSING_GLYPH;
        /// From that character's position, as a fraction of its font size, y up.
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
        /// A word had to be split over two lines, at the smallest size that best fit allows. Running Korean split
        /// between two syllables is not.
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

    /// One rectangle for each stretch of a line that shows some of the bytes from `begin` up to `end`, from left to
    /// right and line by line: a line that mixes directions may show them in several.
    std::vector<Rect> BoxesOf(int begin, int end) const;
    /// A rectangle without width, in front of the character at `offset`.
    Rect CaretAt(int offset) const;
    /// The index of the line on which that rectangle stands.
    int LineOfCaret(int offset) const { return CaretPlaceOf(offset).line; }
    /// Whether the paragraph of that line reads right to left.
    bool ReadsRightToLeftAt(int offset) const;
    /// Where a caret put down at `point` stands.
    int OffsetAt(Vector2 point) const;
    /// The caret stop beside the one at `offset` on the side that `direction` points to, -1 left and 1 right: past one
    /// cluster as the line shows them, whichever way they read. Past the end of a line, the start of the next; past its
    /// start, the end of the one before; `offset` itself past the text's first or last.
    int OffsetBeside(int offset, int direction) const;

private:
    /// A place between two clusters of a line, or at either end, with the caret stops of the cluster on its left and
    /// of the one on its right, -1 for none. Where directions meet, the two differ.
    struct CaretEdge
    {
        float x = 0;
        int ofLeft = -1;
        int ofRight = -1;
    };
    /// Where a caret stands: the index of its line, and of the character that it stands before, -1 behind the text's
    /// last.
    struct CaretPlace
    {
        int line = 0;
        int character = -1;
    };

    void Shape(const TextSettings& settings);
    int EndOfCluster(int first) const;
    void ShowInOneFace(int first, int end);
    bool AsksForAnEmoji(int first, int end) const;
    void ShowInFace(FontFace& face, int first, int end);
    bool HasCluster(const FontFace& face, int first, int end) const;
    int EndOfRun(int first) const;
    /// `codes` is room for the run's characters, kept from run to run.
    void ShapeRun(int first, int end, std::u32string& codes);
    void TakeRightToLeft(FontFace& face, std::span<const ShapedGlyph> shaped, int first, int end);
    void ShareAdvance(int head, int next);
    void SetFontSize(const TextSettings& settings, int fontSize);
    /// False when a word had to be split.
    bool BreakLines(const TextSettings& settings, float width, const std::vector<bool>& lineStarts);
    int ClusterBoundary(int first, int index) const;
    /// The last place after `first` and up to `index` where a word may break between two syllables, or `first` when
    /// there is none. It never leaves one syllable of the word alone on the next line.
    int LastBreakBetweenSyllables(int first, int index) const;
    /// Whether the cluster of the character at `index` is the last of its word.
    bool EndsWord(int index) const;
    void AddLine(const TextSettings& settings, int first, int end);
    /// Places the line's characters again from 0 on, in the order in which the line shows them, with the blanks at the
    /// end hanging past the side where its paragraph ends. Gives the width without them.
    float PlaceInVisualOrder(int first, int end);
    /// The line's characters from left to right.
    std::vector<int> VisualOrder(const Line& line) const;
    bool IsRightToLeft(int character) const;
    /// The places between a line's clusters, from its left end to its right end.
    std::vector<CaretEdge> EdgesOf(const Line& line) const;
    CaretPlace CaretPlaceOf(int offset) const;
    bool ShowsCaretAt(int offset, int lineIndex, float x) const;
    /// Whether the line's paragraph's first strong character reads right to left.
    bool IsInRightToLeftParagraph(const Line& line) const;
    float LeadingEdge(int character) const;
    float TrailingEdge(int character) const;
    int OffsetAfter(const Line& line, int character) const;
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
    /// Before the lines were broken; none for a text that reads left to right throughout, which needs neither these nor
    /// the two below.
    Bidi::Levels _levels;
    /// For each character, its level on its line: odd where it reads right to left. Before the lines are broken, as
    /// resolved.
    std::vector<std::uint8_t> _lineLevels;
    std::u32string _codes;
    std::vector<GroupGlyph> _glyphs;
    std::vector<Line> _lines;
    int _fontSize = 0;
    int _endOffset = 0;
    Fault _fault = Fault::NONE;
};

} // namespace Engine
