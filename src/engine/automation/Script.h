#pragma once

#include "base/Namespaces.h"
#include "base/math/Vector.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One line of a script, read word by word. Whatever does not fit throws a FormatError.
class ScriptLine
{
public:
    /// `place` is "file:line".
    ScriptLine(std::string_view text, std::string place);

    /// As it was written, without its comment.
    const std::string& Text() const { return _text; }
    const std::string& Place() const { return _place; }

    bool IsAtEnd() const { return _next == _words.size(); }
    void RequireEnd() const;
    /// Whether the next word stands in double quotes.
    bool IsAtText() const { return !IsAtEnd() && _words[_next].quote == '"'; }
    /// Whether the next word is a bare one that begins so.
    bool IsAtPrefix(std::string_view prefix) const;

    /// The next word, without its quotes.
    std::string Take();
    /// Never negative.
    float TakeNumber();
    /// "1024x768", in pixels.
    Vector2Int TakeSize();
    /// One size or more, up to the end of the line.
    std::vector<Vector2Int> TakeSizes();
    /// Takes the next word if it is this one, and bare.
    bool TryTake(std::string_view keyword);
    void Require(std::string_view keyword);

private:
    struct Word
    {
        std::string text;
        char quote = 0;
    };

    std::string _text;
    std::string _place;
    std::vector<Word> _words;
    size_t _next = 0;
};

/// A play as its file describes it: how to launch the game, and what to do then. See docs/scripted-play.md.
struct Script
{
    /// Throws with the file and line of a mistake.
    static Script Read(const std::filesystem::path& file);

    /// Empty for the game's own.
    std::string scene;
    std::string content;
    /// As --unbundled: all content is built in, as the sandbox wants it.
    bool isUnbundled = false;
    /// As --simulate-notch: the interface keeps inside a safe area inset on every side.
    bool isNotchSimulated = false;
    uint64_t seed = 1;
    /// The further seeds under which the tests play it, each in a test of its own; the play's own seed is not among
    /// them.
    std::vector<uint64_t> testSeeds;
    /// The sizes of its pictures at every shape when it plays with a simulated notch that it does not ask for itself,
    /// in place of its own, as the tests play it once more; empty for a play that has no such run.
    std::vector<Vector2Int> notchedShapes;
    std::vector<ScriptLine> steps;
};

} // namespace Engine
