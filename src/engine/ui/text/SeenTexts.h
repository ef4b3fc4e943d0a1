#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;
class Text;

/// Every text by what it reads, as Global<SeenTexts>(), so that a play that looks for a text looks at those that read
/// it alone and not at every object of a scene.
///
/// A text tells it of each change, and is filed anew by what it reads only when somebody next looks: texts change far
/// more often than anybody looks, and mostly nobody does. Each text leaves as it dies, so what it holds is alive.
class SeenTexts
{
public:
    /// What a play names a text by: its seen text on one line, without blanks at its ends.
    static std::string LineOf(const Text& text);

    /// The objects of the enabled texts that read `line` now, in no order; none for an empty line, as a text that reads
    /// nothing is filed nowhere. An object that has two such texts comes twice.
    std::vector<SceneObject*> Reading(std::string_view line);

private:
    friend class Text;

    /// The text's seen text may have changed.
    void NoteChange(Text& text);
    void Forget(Text& text);

    void FileChanged();
    void Unfile(Text& text);
    void File(Text& text, std::string line);

    struct LineHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view line) const { return std::hash<std::string_view>()(line); }
    };

    struct Entry
    {
        /// Where the text is filed; empty for one that reads nothing, which is filed nowhere.
        std::string line;
        /// Its place among those of its line.
        int place = -1;
        /// Its place among the changed ones, or -1.
        int changedPlace = -1;
    };

    std::unordered_map<const Text*, Entry> _entries;
    std::unordered_map<std::string, std::vector<Text*>, LineHash, std::equal_to<>> _byLine;
    std::vector<Text*> _changed;
};

} // namespace Engine
