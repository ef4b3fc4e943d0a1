#pragma once

#include "base/math/Vector.h"
#include "engine/input/Key.h"

namespace Engine {
class SceneObject;
}

// Real input for an EngineTest. Each of these posts its events and runs frames until they have been handled.
namespace Testing {

using namespace Engine;

/// The middle of a rectangle on a canvas, in screen pixels.
Vector2 ScreenCenterOf(SceneObject& object);

void PressAt(Vector2 point);
void MovePointerTo(Vector2 point);
void ReleasePointer();
void TapAt(Vector2 point);
/// Taps the object's middle, and so whatever covers it.
void Tap(SceneObject& object);

void Type(std::string text);
void Strike(Key key, Key modifier = Key::NONE);

} // namespace Testing
