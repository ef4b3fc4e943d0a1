#pragma once

#include "base/Namespaces.h"

namespace Engine {
class SceneObject;
}

namespace Vantor {

/// The object has no child from now on, although they are destroyed only at the end of the frame. Null is ignored.
void ClearChildren(SceneObject* object);

} // namespace Vantor
