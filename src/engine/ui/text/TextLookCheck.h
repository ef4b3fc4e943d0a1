#pragma once

#include "base/object/Handle.h"
#include "base/object/Object.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;
class Text;

/// Reports what a player reads as badly set though nothing is cut or drawn over: a text set far smaller than the same
/// text in the rows beside it, a role of a list set below the texts beside it that were made smaller, and a line
/// pressed against the top or bottom of the plate it stands on. A headless run makes one, beside the TextFitCheck and
/// the TextOverlapCheck; texts are looked at only while it exists.
///
/// Rows made from one template stand under one parent, named alike, and a text at one path within them plays one
/// role in each: a mail's subject, a chat line. One of them that takes lines and is set below SMALLEST_SHARE of the
/// middle size of those in the rows around it (three at least) reads as a fault, as one long word shrank it; a label of
/// one line that best fit shrank to its box's width is left to the fit check. In the rows of a list, a role whose
/// texts are set together, as a list's names at the size its longest needs, reads as a fault where it falls clearly
/// below another text of most of its rows that was made at under SMALLEST_SHARE of the role's size: the rows then read
/// the other way round from how they were made, the names under the ranks beside them.
///
/// A text about the middle of its plate alone, a row of a list from top to bottom, that fills the row's height kept in
/// from its sides, keeps margins around one line: two lines whose boxes or ink come within two pixels or so of the
/// row's top or bottom edge leave none there.
///
/// A text is judged once it has stood a frame since its mesh was last filled, so that a row filled over two frames
/// is seen as it ends, and only then: a frame in which no text changed costs nothing.
class TextLookCheck final : public Object
{
public:
    /// How each report of a text set small begins.
    static constexpr std::string_view SMALL_REPORT = "Text set far below its neighbours:";
    /// How each report of a text set below the texts of its rows that were made smaller than it begins.
    static constexpr std::string_view LESSER_REPORT = "Text set below the lesser texts of its rows:";
    /// How each report of a line against its row's edge begins.
    static constexpr std::string_view EDGE_REPORT = "Text against its row's edge:";
    /// The least share of its neighbours' size that a text keeps; a text made at under this share of another's is a
    /// lesser text beside it.
    static constexpr float SMALLEST_SHARE = 0.75f;

    TextLookCheck();
    ~TextLookCheck() override;

    /// Looks at a text whose mesh has just been filled, once it has stood a frame.
    void Inspect(Text& text);

private:
    /// After each update of the canvases: judges the texts that have stood since an earlier frame.
    void Review();
    void JudgeEdges(Text& text);
    /// Judges the text and those at its path in the rows beside it, each against the others.
    void JudgeAmongNeighbours(Text& text);
    /// Judges the text's role, its texts in `rows`, against the other texts of those rows.
    void JudgeAgainstLesserTexts(Text& text, const std::string& path, const std::vector<SceneObject*>& rows,
                                 const std::vector<Text*>& role);
    void Report(std::string_view kind, const Text& text, std::string_view detail);

    /// The texts filled anew, with the frame of their last filling.
    std::unordered_map<const Text*, std::pair<Handle<Text>, int>> _changed;
    std::set<std::string> _reported;
    bool _isListening = false;
};

} // namespace Engine
