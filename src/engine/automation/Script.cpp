#include "engine/automation/Script.h"

#include "base/files/Files.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int DEEPEST_INCLUDE = 8;

/// A "#" before a digit counts matches, and any other begins a comment.
bool IsComment(std::string_view rest)
{
    return rest.starts_with('#') && !(rest.size() > 1 && Strings::IsDigit(rest[1]));
}

void AddFile(Script& script, const std::filesystem::path& file, int depth);

void AddLine(Script& script, ScriptLine line, const std::filesystem::path& folder, int depth)
{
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
    } else if (line.TryTake("include")) {
        AddFile(script, folder / line.Take(), depth + 1);
    } else if (!line.IsAtEnd()) {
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
            throw FormatError(fmt::format("{}: {}", place, error.what()));
        }
    }
}

} // namespace

ScriptLine::ScriptLine(std::string_view text, std::string place) : _place(std::move(place))
{
    size_t start = text.find_first_not_of(Strings::WHITE_SPACE);
    while (start < text.size() && !IsComment(text.substr(start))) {
        size_t end = 0;
        if (const char quote = text[start]; quote == '"' || quote == '\'') {
            end = text.find(quote, start + 1);
            if (end == std::string_view::npos) {
                throw FormatError("A quote is not closed");
            }
            _words.push_back({std::string(text.substr(start + 1, end - start - 1)), quote});
            ++end;
        } else {
            end = text.find_first_of(Strings::WHITE_SPACE, start);
            _words.push_back({std::string(text.substr(start, end - start))});
        }
        start = text.find_first_not_of(Strings::WHITE_SPACE, end);
    }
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
    if (!number || !std::isfinite(*number) || *number < 0) {
        throw FormatError(fmt::format("Expected a number of 0 or more, but found '{}'", word));
    }
    return *number;
}

bool ScriptLine::TryTake(std::string_view keyword)
{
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
    return script;
}

} // namespace Engine
