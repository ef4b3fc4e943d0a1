#pragma once

#include "base/Namespaces.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

/// A point of the player's deployment grid in the arena, as the tactical deploy model knows it. It is a base of the
/// point's view.
class IDeployGridPoint
{
public:
    virtual ~IDeployGridPoint() = default;

    /// The scene object that stands on the point.
    virtual SceneObject& Owner() const = 0;
};

} // namespace Halberd
