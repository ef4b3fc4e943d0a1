#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/automation/Script.h"

namespace Engine {

class ScriptPlayer;

/// The answer to a script's condition.
struct Finding
{
    bool holds = false;
    /// How things stand, for the message of a failure: "the state is HubState".
    std::string report;
};

/// The words that scripts may use, as Global<ScriptVocabulary>(). It starts with the engine's, and the game adds its
/// own at each launch. Each function is given the rest of the line, and takes the words that belong to it.
struct ScriptVocabulary
{
    /// Fails by throwing, and lets time pass through the player.
    using Step = void (*)(ScriptPlayer& player, ScriptLine& line);
    /// Asked after every frame for as long as a script waits for it.
    using Condition = Finding (*)(ScriptLine& line);

    ScriptVocabulary();

    /// Takes a condition from the line and tests it. One that begins with no known word is a target to be visible.
    Finding Test(ScriptLine& line) const;

    OrderedMap<std::string, Step> steps;
    OrderedMap<std::string, Condition> conditions;
};

} // namespace Engine
