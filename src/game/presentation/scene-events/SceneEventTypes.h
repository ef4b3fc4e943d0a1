#pragma once

#include "base/Namespaces.h"

namespace Base {
class TypeRegistry;
}

namespace Halberd {

/// The components that send and receive the communicator's events, and the small helpers of scenes.
void RegisterSceneEventTypes(TypeRegistry& types);

} // namespace Halberd
