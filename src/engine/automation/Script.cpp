/*
 * Reads a play's text file into a Script. Each line is split into words, and its first bare word
 * either names a setting, which is stored at once, or leaves the line to be kept as a step for the
 * player to run later. Included files are read in place by recursion, so their steps land where
 * the include stands, and a later scene, content or seed replaces an earlier one. Checks that need
 * the whole script wait until all files are read.
 */
#include "engine/automation/Script.h"

#include "base/files/Files.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

// The play's own file has depth 0, so includes may nest eight deep and the ninth level throws.
constexpr int DEEPEST_INCLUDE = 8;
/// More would be a mistake: each is a test of its own.
constexpr size_t MOST_TEST_SEEDS = 1000;

/// A "#" before a digit counts matches, and any other begins a comment.
bool IsComment(std::string_view rest)
{
    // So "#2" stays a word, while "# 2" and a lone "#" begin a comment. It is asked only where a
    // word starts, so "a#b" stays whole.
    return rest.starts_with('#') && !(rest.size() > 1 && Strings::IsDigit(rest[1]));
}

// Declared ahead because AddLine and AddFile call each other for includes.
void AddFile(Script& script, const std::filesystem::path& file, int depth);

/// "seeds 1579063244 1 to 24". The tests are listed from the play's own file, so an included one may not add to them.
void AddTestSeeds(Script& script, ScriptLine& line, int depth)
{
    if (depth > 0) {
        throw FormatError("The seeds of the tests belong in the play's own file, which the list of tests reads");
    }
    // The body runs before the end is tested, so a bare "seeds" throws in Take.
    do {
        const auto first = Numbers::Parse<uint64_t>(line.Take());
        const auto last = line.TryTake("to") ? Numbers::Parse<uint64_t>(line.Take()) : first;
        // The order of the tests matters: once last is known not to be below first, the unsigned
        // difference cannot wrap. The limit covers all seed lines together: with 990 seeds in, "1
        // to 10" (difference 9) still fits and "1 to 11" does not.
        if (last < first || last - first >= MOST_TEST_SEEDS - script.testSeeds.size()) {
            throw FormatError(fmt::format("The seeds {} to {} are not a range of at most {}", first, last,
                                          MOST_TEST_SEEDS - script.testSeeds.size()));
        }
        // Stops before the last seed, which is added after the loop, so that a range ending at the
        // largest 64-bit number cannot wrap around and run forever.
        for (uint64_t seed = first; seed != last; ++seed) {
            script.testSeeds.push_back(seed);
        }
        script.testSeeds.push_back(last);
    } while (!line.IsAtEnd());
}

/// "notched shapes 2532x1170 1280x720". Like the seeds, the tests read it from the play's own file.
void SetNotchedShapes(Script& script, ScriptLine& line, int depth)
{
    if (depth > 0) {
        throw FormatError("The notched shapes belong in the play's own file, which the list of tests reads");
    }
    line.Require("shapes");
    script.notchedShapes = line.TakeSizes();
}

void AddLine(Script& script, ScriptLine line, const std::filesystem::path& folder, int depth)
{
    // TryTake compares whole words, so "seed" does not swallow "seeds" and the order of these
    // branches is free.
    if (line.TryTake("scene")) {
        script.scene = line.Take();
    } else if (line.TryTake("content")) {
        script.content = line.Take();
    } else if (line.TryTake("unbundled")) {
        script.isUnbundled = true;
    } else if (line.TryTake("simulated")) {
        line.Require("notch");
        script.isNotchSimulated = true;
    } else if (line.TryTake("seed")) {
        script.seed = Numbers::Parse<uint64_t>(line.Take());
    } else if (line.TryTake("seeds")) {
        AddTestSeeds(script, line, depth);
    } else if (line.TryTake("notched")) {
        SetNotchedShapes(script, line, depth);
    } else if (line.TryTake("include")) {
        // A relative path starts from the folder of the file that holds the include, not from the
        // play's own.
        AddFile(script, folder / line.Take(), depth + 1);
    } else if (!line.IsAtEnd()) {
        // Nothing has been taken from the line yet, so the player finds the step's name as its
        // first word. The early return skips RequireEnd, which is meant for settings that have
        // been read to their end.
        script.steps.push_back(std::move(line));
        return;
    }
    line.RequireEnd();
}

void AddFile(Script& script, const std::filesystem::path& file, int depth)
{
    if (depth > DEEPEST_INCLUDE) {
        throw FormatError("Scripts include each other without end");
    }
    int number = 0;
    for (const std::string& text : Strings::SplitLines(Files::ReadText(file))) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        try {
            AddLine(script, ScriptLine(text, place), file.parent_path(), depth);
        } catch (const Error& error) {
            // Every level of include puts its place in front, so a mistake in an included file
            // reads like "a:3: b:7: ...", from the outer file to the inner.
            throw FormatError(fmt::format("{}: {}", place, error.what()));
        }
    }
}

} // namespace

ScriptLine::ScriptLine(std::string_view text, std::string place) : _place(std::move(place))
{
    size_t start = text.find_first_not_of(Strings::WHITE_SPACE);
    // A blank line gives npos, which is past any size, so it yields no words.
    while (start < text.size() && !IsComment(text.substr(start))) {
        size_t end = 0;
        if (const char quote = text[start]; quote == '"' || quote == '\'') {
            // A quoted word runs to the next quote of the same kind and knows no escapes; the
            // other kind may stand inside it. An empty pair gives an empty word, which the
            // monkey's server step uses.
            end = text.find(quote, start + 1);
            if (end == std::string_view::npos) {
                throw FormatError("A quote is not closed");
            }
            _words.push_back({std::string(text.substr(start + 1, end - start - 1)), quote});
            ++end;
        } else {
            // For the last word this may be npos: substr then takes the rest, and the next search
            // ends the loop.
            end = text.find_first_of(Strings::WHITE_SPACE, start);
            _words.push_back({std::string(text.substr(start, end - start))});
        }
        start = text.find_first_not_of(Strings::WHITE_SPACE, end);
    }
    // Here start is at the comment or npos, so the text keeps its quotes and loses only the
    // comment and the outer white space.
    _text = Strings::Trim(text.substr(0, start));
}

void ScriptLine::RequireEnd() const
{
    if (!IsAtEnd()) {
        throw FormatError(fmt::format("'{}' is not understood here", _words[_next].text));
    }
}

bool ScriptLine::IsAtPrefix(std::string_view prefix) const
{
    return !IsAtEnd() && !_words[_next].quote && _words[_next].text.starts_with(prefix);
}

std::string ScriptLine::Take()
{
    if (IsAtEnd()) {
        throw FormatError("The line ends too soon");
    }
    return _words[_next++].text;
}

float ScriptLine::TakeNumber()
{
    const std::string word = Take();
    const std::optional<float> number = Numbers::TryParse<float>(word);
    // A NaN is not less than 0, so only the test for finite numbers refuses it.
    if (!number || !std::isfinite(*number) || *number < 0) {
        throw FormatError(fmt::format("Expected a number of 0 or more, but found '{}'", word));
    }
    return *number;
}

Vector2Int ScriptLine::TakeSize()
{
    const std::vector<std::string> sides = Strings::Split(Take(), 'x');
    if (sides.size() != 2) {
        throw FormatError("Expected a size such as 1024x768");
    }
    return {Numbers::Parse<int>(sides[0]), Numbers::Parse<int>(sides[1])};
}

std::vector<Vector2Int> ScriptLine::TakeSizes()
{
    std::vector<Vector2Int> sizes;
    while (!IsAtEnd()) {
        sizes.push_back(TakeSize());
    }
    if (sizes.empty()) {
        throw FormatError("Expected one size or more, such as 1920x1080 2048x1536");
    }
    return sizes;
}

bool ScriptLine::TryTake(std::string_view keyword)
{
    // The prefix test comes first because it rules out the end of the line and quoted words. On a
    // mismatch the position stays, so callers can try one keyword after another.
    const bool isThere = IsAtPrefix(keyword) && _words[_next].text == keyword;
    _next += isThere ? 1 : 0;
    return isThere;
}

void ScriptLine::Require(std::string_view keyword)
{
    if (!TryTake(keyword)) {
        throw FormatError(fmt::format("Expected '{}'", keyword));
    }
}

Script Script::Read(const std::filesystem::path& file)
{
    Script script;
    AddFile(script, file, 0);
    // Sorting a copy brings equal seeds together and keeps the tests in the order written. The
    // play's own seed counts even when it was not given: it is then 1, so "seeds 1 to 24" alone is
    // refused.
    std::vector<uint64_t> seeds = script.testSeeds;
    seeds.push_back(script.seed);
    std::ranges::sort(seeds);
    if (const auto twice = std::ranges::adjacent_find(seeds); twice != seeds.end()) {
        throw FormatError(fmt::format("{}: the seed {} would play the same run twice", file.string(), *twice));
    }
    if (script.isNotchSimulated && !script.notchedShapes.empty()) {
        throw FormatError(
            fmt::format("{}: a play with a simulated notch of its own has no notched run besides", file.string()));
    }
    return script;
}

} // namespace Engine
