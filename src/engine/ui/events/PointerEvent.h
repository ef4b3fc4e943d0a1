#pragma once

#include "base/math/Vector.h"
#include "base/object/Handle.h"

namespace Engine {

class Camera;
class SceneObject;

/// What lies under a point of the screen.
struct PointerHit
{
    /// Empty when there is nothing.
    Handle<SceneObject> object;
    /// The camera that it is seen through; empty on an overlay canvas.
    Handle<Camera> camera;
    Vector3 worldPosition;
    /// From the camera.
    float distance = 0;
};

/// The state of the pointer, in screen pixels. It is a value, and safe to keep.
struct PointerEvent
{
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Notches of the wheel.
    Vector2 scrollDelta;

    /// What is under the pointer now, and what was when it went down.
    PointerHit hit;
    PointerHit pressHit;

    /// The object that got the press, and the one that gets the drag. Both are known from the press on.
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool isDragging = false;
};

} // namespace Engine
