#pragma once

#include "engine/automation/Script.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

/// Whether the text fits a pattern of a script, in which a star stands for any run of characters.
bool FitsPattern(std::string_view text, std::string_view pattern);

/// What a step is aimed at: `"a text"` or `An/Object`, either perhaps with `#2`, or `at X Y`.
class ScriptTarget
{
public:
    struct Search
    {
        /// In pixels.
        std::optional<Vector2> point;
        /// What was found, or why nothing was.
        std::string report;
    };

    /// Takes its words from the line.
    explicit ScriptTarget(ScriptLine& line);

    Search FindVisible() const { return Find(false); }
    /// Passes over whatever a touch would not reach.
    Search FindTouchable() const { return Find(true); }
    /// Whether it is in a scene and active, seen or not.
    bool IsActive() const { return FindActive() != nullptr; }
    /// The object of that name, active and in a scene, seen or not; null for a text or a position.
    SceneObject* FindActive() const;

private:
    Search Find(bool mustBeTouchable) const;
    /// The objects that Matches may accept, in the order of Scenes::Objects(), at the cost of those alone where the
    /// pattern allows: a wait asks at every frame, and a long list holds thousands of objects that it never accepts.
    std::vector<SceneObject*> Candidates() const;
    bool Matches(const SceneObject& object) const;

    /// In fractions of the screen.
    std::optional<Vector2> _position;
    std::string _pattern;
    bool _isText = false;
    /// Which of the matches, from 1.
    int _ordinal = 1;
};

} // namespace Engine
