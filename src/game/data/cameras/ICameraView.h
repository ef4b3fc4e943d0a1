#pragma once

#include "game/data/cameras/CameraKind.h"

namespace Engine {
class Camera;
}

namespace Halberd {

/// What CameraModel asks of a view that drives a camera. A class that implements it also derives from Object.
class ICameraView
{
public:
    virtual ~ICameraView() = default;

    virtual Camera* GetCamera() const = 0;

    /// Each concrete view states its own.
    virtual CameraKind Kind() const { return CameraKind::DEFAULT; }
};

} // namespace Halberd
