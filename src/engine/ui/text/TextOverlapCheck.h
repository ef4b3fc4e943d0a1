#pragma once

#include "base/object/Object.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class RectTransform;
class Text;

/// Reports each text that is drawn over another where a player sees their glyphs meet, as in a column whose lines are
/// pressed together. A headless run makes one, beside the TextFitCheck; texts are looked at only while it exists.
///
/// Two texts are compared when the same canvas sorts them, both are shown (active, inside their masks and not faded
/// out) and both have stood still since an earlier frame. They meet where their ink does, where each glyph's own
/// picture is drawn and not merely where their boxes are: on a pixel that both draw, or where no clear pixel parts
/// them, so that they read as one. A meeting is on purpose, and not reported, where something drawn between the two
/// covers it, as a popup's backdrop covers the screen behind its texts; between two canvases, as a canvas sorted apart
/// is drawn over or under the other as a whole; and between two texts that a row lays out one after the other.
///
/// So is each text as the languages that are not shown would draw it, its variants (Text::Variants) in the box that
/// the language gives it, as the TextFitCheck lays them out, against the others of the same language, and a report
/// names the language: a play in one language sees them all. A text that reads there as shown, as a player's name, is
/// laid out again where that language's layout gives it another box.
class TextOverlapCheck final : public Object
{
public:
    /// How each report begins.
    static constexpr std::string_view REPORT = "Text drawn over another:";

    TextOverlapCheck();
    ~TextOverlapCheck() override;

    /// Starts following a text whose mesh has just been filled.
    void Inspect(Text& text);

private:
    /// A text as it was last seen.
    struct Followed;
    /// What a text draws in one language, and what it reads there.
    struct Sight;

    /// After each update of the canvases: compares the texts that have stood still since an earlier frame, where one
    /// of the two has not been compared since it last changed.
    void Review();
    /// Reads in each other language the texts that have changed, and those that a layout places with them.
    void ReadInOtherLanguages(const std::vector<Followed*>& ready);
    /// Reads in trials of the layout those of the ready texts that it places.
    void ReadInTrials(RectTransform& root, const std::vector<Followed*>& ready);
    /// The two as shown, and in each language in which either reads or stands otherwise.
    void JudgeInEveryLanguage(const Followed& one, const Followed& other);
    /// Reports the two where their ink crosses, unless what is drawn between them covers the crossing.
    void Judge(const Followed& one, const Followed& other, std::string_view label, const Sight& oneSight,
               const Sight& otherSight);
    /// Warns "Text drawn over another: " with the language, or none for the one shown, the path and the text as seen
    /// of the one on top, and of the one under it, once for each pair of objects and texts.
    void Report(std::string_view label, const Text& over, std::string_view overSeen, const Text& under,
                std::string_view underSeen);

    std::unordered_map<const Text*, std::unique_ptr<Followed>> _followed;
    std::set<std::string> _reported;
    /// Every language that a text has been seen to read otherwise in.
    std::vector<std::string> _labels;
    bool _isListening = false;
};

} // namespace Engine
