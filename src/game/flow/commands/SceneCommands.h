#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

// These compare by identity. Of a load, an unload and the same load again in one frame, the last must not be dropped.

/// Adds the scenes to those that are loaded, in order.
struct LoadSceneCommand : Command
{
    std::vector<std::string> sceneNames;
};

struct UnloadSceneCommand : Command
{
    std::vector<std::string> sceneNames;
};

/// Makes a scene the one that new objects join: now, or as soon as it is loaded.
struct SetActiveSceneCommand : Command
{
    std::string sceneName;
};

} // namespace Halberd
