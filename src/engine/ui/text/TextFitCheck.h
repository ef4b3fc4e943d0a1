#pragma once

#include "base/math/Rect.h"
#include "base/object/Handle.h"
#include "base/object/Object.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextVariant.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RectTransform;
class Text;

/// Reports each text that its rectangle cannot hold whole, as it is laid out to be shown: one broken inside a word, one
/// whose lines are cut, one whose glyphs stand out of the room that it is drawn in. A headless run makes one, so that a
/// scripted play sees what a player would; texts are checked only while it exists.
///
/// The room is the text's rectangle, but along an axis where the rectangle has no extent, as in a row that gives its
/// children no height, the text is drawn across the line that the rectangle is, in the room of the nearest ancestor
/// that has some. A line is as high as the font's ascent and descent, which leave room for accents above capitals, so a
/// line higher than its rectangle is whole to a player as long as its glyphs are inside.
///
/// A text is judged once it has stood a whole frame as it is, so that a box that grows as a panel opens, or that a
/// view sizes only after its first layout, is not taken for one too small.
///
/// So is each of its variants (Text::Variants), the same text as the languages that are not shown would have it, as it
/// would stand in the same place, and a report names its language: a play in one language sees them all. Where the
/// text's box depends on texts, as in a row that shares its width by what its children ask for, the hierarchy is laid
/// out again in that language for the while that it is looked at (LayoutTrial), and the variant is judged in the box
/// that it gives. A text with letters that no other language gives a reading of is judged in the language shown only,
/// and counted: a play says how many there were.
class TextFitCheck final : public Object
{
public:
    /// How each report begins.
    static constexpr std::string_view REPORT = "Text does not fit:";

    /// Looks at a text whose mesh has just been filled with its glyphs, which stand in `ink`, in local space.
    void Inspect(Text& text, const Rect& ink);

    /// The rectangle from which layout sizes the text's box by what texts ask for, so that a variant's box comes from a
    /// LayoutTrial of it; null where nothing does.
    static RectTransform* SizedFrom(Text& text);

    /// The texts, as seen, that were judged in the language shown only.
    const std::set<std::string>& JudgedInOneLanguage() const { return _judgedInOneLanguage; }
    /// The texts, as seen, whose other languages were read by guessing how they were made from the text shown.
    const std::set<std::string>& ReadByGuessing() const { return _readByGuessing; }

private:
    /// A text as it was laid out, waiting to stand a frame.
    struct Seen
    {
        Handle<Text> text;
        std::string shown;
        Rect box;
        int frame = 0;
    };

    /// Why a text, or one of its variants, falls short, with its language, or none for the text as shown.
    struct Shortfall
    {
        std::string label;
        std::string seen;
        TextLayout::Fault fault = TextLayout::Fault::NONE;
        int fontSize = 0;
        Rect box;
        Rect ink;
    };

    struct Suspect
    {
        Seen seen;
        Shortfall shortfall;
    };

    /// After each update of the canvases: judges what has stood still since an earlier frame.
    void Review();
    /// The variants of texts that stood still, each in the box that its language gives it.
    void JudgeVariants(const std::vector<Text*>& texts);
    void JudgeInTrial(RectTransform& root, const std::vector<Text*>& texts);
    /// Reports a variant, unless one of its readings fits the box.
    void Judge(Text& text, const TextVariant& variant, const Rect& box);
    static std::optional<Shortfall> ShortfallOf(Text& text, const TextVariant& variant, const Rect& box);
    /// Warns "Text does not fit: " with the language of a variant, the object's path, the text as seen, what is wrong
    /// and the box, once for each.
    void Report(Text& text, const Shortfall& shortfall);

    std::vector<Suspect> _suspects;
    std::vector<Seen> _laidOut;
    std::set<std::string> _reported;
    std::set<std::string> _judgedInOneLanguage;
    std::set<std::string> _readByGuessing;
    bool _isListening = false;
};

} // namespace Engine
