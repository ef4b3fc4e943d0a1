/*
 * Feeds mouse and keyboard events into the engine's input queue and keeps the frame loop turning
 * till the queue is empty. Larger gestures are built from smaller ones: Tap finds the object's
 * centre, and TapAt presses and releases there.
 */
#include "support/engine/Taps.h"

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/canvas/Canvas.h"

namespace Testing {
namespace {

void RunUntilHandled()
{
    while (Global<Input>().HasPendingEvents()) {
        Global<FrameLoop>().RunFrame();
    }
}

} // namespace

Vector2 ScreenCenterOf(SceneObject& object)
{
    const Handle<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return object.RequireComponent<RectTransform>().ScreenBounds(canvas->EventCamera()).Center();
}

void PressAt(Vector2 point)
{
    Global<Input>().PostMouseMove(point);
    Global<Input>().PostPress(MouseButton::LEFT);
    RunUntilHandled();
}

void MovePointerTo(Vector2 point)
{
    Global<Input>().PostMouseMove(point);
    RunUntilHandled();
}

void ReleasePointer()
{
    Global<Input>().PostRelease(MouseButton::LEFT);
    RunUntilHandled();
}

void TapAt(Vector2 point)
{
    // The press is handled before the release is posted, so the two fall in different frames.
    PressAt(point);
    ReleasePointer();
}

void Tap(SceneObject& object)
{
    TapAt(ScreenCenterOf(object));
}

void Type(std::string text)
{
    Global<Input>().PostText(std::move(text));
    RunUntilHandled();
}

void Strike(Key key, Key modifier)
{
    Input& input = Global<Input>();
    // The modifier goes down before the key and up after it, so it is held throughout.
    if (modifier != Key::NONE) {
        input.PostPress(modifier);
    }
    input.PostPress(key);
    input.PostRelease(key);
    if (modifier != Key::NONE) {
        input.PostRelease(modifier);
    }
    RunUntilHandled();
}

} // namespace Testing
