#pragma once

#include "base/object/Handle.h"
#include "framework/commands/Command.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

/// The player has pressed this object, which a tutorial step may be waiting for.
struct PressTutorialInputCommand : Command
{
    Handle<Engine::SceneObject> pressed;
};

} // namespace Halberd
