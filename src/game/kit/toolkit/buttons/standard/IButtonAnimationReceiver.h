#pragma once

#include "engine/scene/SceneObject.h"

namespace Halberd {

/// A button with three layers for decorations: behind, between and in front of its graphics. Each may be empty.
class IButtonAnimationReceiver
{
public:
    virtual Handle<SceneObject> Back() const = 0;
    virtual Handle<SceneObject> Mid() const = 0;
    virtual Handle<SceneObject> Front() const = 0;

protected:
    ~IButtonAnimationReceiver() = default;
};

} // namespace Halberd
