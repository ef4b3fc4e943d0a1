#pragma once

#include "base/math/Rect.h"
#include "base/object/Handle.h"
#include "base/object/Object.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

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
class TextFitCheck final : public Object
{
public:
    /// How each report begins.
    static constexpr std::string_view REPORT = "Text does not fit:";

    /// Looks at a text whose mesh has just been filled with its glyphs, which stand in `ink`, in local space.
    void Inspect(Text& text, const Rect& ink);

private:
    struct Suspect
    {
        Handle<Text> text;
        std::string shown;
        Rect box;
        Rect ink;
        int frame = 0;
    };

    /// Warns "Text does not fit: " with the object's path, the text as seen, what is wrong and the box, once for each
    /// object, text and box.
    void Report(Text& text);
    /// After each update of the canvases: reports the suspects that have stood still since an earlier frame.
    void Review();

    std::vector<Suspect> _suspects;
    std::set<std::string> _reported;
    bool _isListening = false;
};

} // namespace Engine
