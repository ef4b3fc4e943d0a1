#pragma once

#include "base/Namespaces.h"

#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace Halberd {

/// A slot of the player's grid on the tactical screen, as the team deployment's context and the guided drag know it.
/// It is a base of the slot's widget.
class ITacticalSlot
{
public:
    virtual ~ITacticalSlot() = default;

    /// A soldier stands on the slot.
    virtual bool IsTileUsed() const = 0;
    /// 0 when the slot is free.
    virtual uint32_t SoldierID() const = 0;

    /// The scene object that carries the slot.
    virtual SceneObject& Owner() const = 0;
};

} // namespace Halberd
