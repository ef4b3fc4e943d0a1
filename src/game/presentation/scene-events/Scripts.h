#pragma once

#include "engine/scene/SceneObject.h"

namespace Halberd {

/// The components of an object that are logic or interface, as against those that give it a place, a look in the
/// world, a volume, motion or sound.
std::vector<Component*> ScriptsOf(const SceneObject& object);

void SetScriptsEnabled(const SceneObject& object, bool isEnabled);

} // namespace Halberd
