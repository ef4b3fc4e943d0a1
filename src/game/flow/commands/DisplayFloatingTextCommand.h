#pragma once

#include "engine/ui/text/TextReadings.h"
#include "framework/commands/Command.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

/// Shows a short notice in a bubble above an element of a screen.
struct DisplayFloatingTextCommand : Command
{
    static constexpr float DEFAULT_PAUSE_DURATION = 1;

    Handle<SceneObject> transform;
    Engine::ReadableText text;

    /// Seconds for which the text stays once it has appeared.
    float duration = DEFAULT_PAUSE_DURATION;
};

} // namespace Halberd
