/*
 * Reads a target's words from a script line once, then looks for it afresh in the live scenes at
 * each call. Both searches walk Candidates, a cheap first choice, let Matches decide, and count
 * until the ordinal is reached. Find also asks ScreenSurvey where the object can be seen or
 * touched, and words the reason when nothing serves.
 */
#include "engine/automation/ScriptTarget.h"

#include "base/text/Numbers.h"
#include "engine/automation/ScreenSurvey.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/SeenTexts.h"

#include <fmt/format.h>

namespace Engine {

bool FitsPattern(std::string_view text, std::string_view pattern)
{
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return text == pattern;
    }
    if (!text.starts_with(pattern.substr(0, star))) {
        return false;
    }
    // The star is tried at each length, from nothing to all that is left, and the recursion deals
    // with further stars. `Level *` on `Level 12` succeeds at rest 8, where both remainders are
    // empty.
    for (size_t rest = star; rest <= text.size(); ++rest) {
        if (FitsPattern(text.substr(rest), pattern.substr(star + 1))) {
            return true;
        }
    }
    return false;
}

namespace {

/// The last name is the object's, and the others are those of some of its ancestors.
bool FitsPath(const SceneObject& object, std::string_view path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return FitsPattern(object.Name(), path);
    }
    if (!FitsPattern(object.Name(), path.substr(slash + 1))) {
        return false;
    }
    // Levels may be left out of a path: `Menu/Ok` fits an Ok at whatever depth below a Menu.
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (FitsPath(*ancestor, path.substr(0, slash))) {
            return true;
        }
    }
    // A leading slash ties the first name to a root: in `/Menu` nothing is left before the slash,
    // so an object without a parent fits.
    return slash == 0 && !object.Parent();
}

} // namespace

ScriptTarget::ScriptTarget(ScriptLine& line)
{
    if (line.TryTake("at")) {
        // Braces evaluate from left to right, so the first number is X; a call with parentheses
        // would not promise that order.
        _position = Vector2{line.TakeNumber(), line.TakeNumber()};
        if (_position->x > 1 || _position->y > 1) {
            throw FormatError("A position is in fractions of the screen, from 0 to 1");
        }
        return;
    }
    _isText = line.IsAtText();
    _pattern = line.Take();
    if (line.IsAtPrefix("#")) {
        _ordinal = Numbers::Parse<int>(line.Take().substr(1));
    }
}

SceneObject* ScriptTarget::FindActive() const
{
    if (_position) {
        return nullptr;
    }
    int count = 0;
    for (SceneObject* object : Candidates()) {
        if (Matches(*object) && ++count == _ordinal) {
            return object;
        }
    }
    return nullptr;
}

ScriptTarget::Search ScriptTarget::Find(bool mustBeTouchable) const
{
    if (_position) {
        return {*_position * Vector2(Global<Screen>().Size())};
    }

    std::string report = fmt::format("there is no active {} '{}'", _isText ? "text" : "object", _pattern);
    int count = 0;
    for (SceneObject* object : Candidates()) {
        if (!Matches(*object)) {
            continue;
        }
        const std::optional<Vector2> point = ScreenSurvey::VisiblePoint(*object);
        std::optional<std::string> obstacle;
        if (!point) {
            obstacle = "is not visible";
        } else if (mustBeTouchable) {
            obstacle = ScreenSurvey::FindObstacle(*object, *point);
        }
        // Only matches that pass the checks are counted, so `#2` is the second that can be seen or
        // touched, while FindActive counts hidden ones too.
        if (!obstacle && ++count == _ordinal) {
            return {point, object->Path() + " is there"};
        }
        // Each match that does not serve replaces the report, so a failure tells of the last one
        // looked at.
        report = obstacle ? fmt::format("{} {}", object->Path(), *obstacle) : fmt::format("only {} found", count);
    }
    return {std::nullopt, report};
}

std::vector<SceneObject*> ScriptTarget::Candidates() const
{
    const Scenes& scenes = Global<Scenes>();
    if (_isText) {
        const bool hasStar = _pattern.find('*') != std::string::npos;
        // A star could fit many texts, so every object must be tried; an exact text is looked up
        // by what it reads.
        return hasStar ? scenes.Objects() : scenes.InWalkOrder(Global<SeenTexts>().Reading(_pattern));
    }
    // The last name is the object's own; with no slash, npos + 1 is the start.
    const std::string_view name = std::string_view(_pattern).substr(_pattern.rfind('/') + 1);
    return name.find('*') != std::string_view::npos ? scenes.Objects() : scenes.ObjectsNamed(name);
}

bool ScriptTarget::Matches(const SceneObject& object) const
{
    if (!_isText) {
        return FitsPath(object, _pattern);
    }
    const std::string text = ScreenSurvey::TextOf(object);
    // Without the test for empty text, the pattern `*` would accept objects that show no text at
    // all.
    return !text.empty() && FitsPattern(text, _pattern);
}

} // namespace Engine
