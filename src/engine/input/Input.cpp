/*
 * Queues input events as they are posted and turns them into a state that holds for one frame. The
 * constructor hooks BeginFrame into the frame loop's input phase; it clears the last frame's
 * changes, then applies queued events from the front until one refuses. A refused event stays
 * queued with everything behind it, so the order of posting is kept across frames.
 */
#include "engine/input/Input.h"

#include "base/object/Global.h"
#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <utility>

namespace Engine {

Input::Input()
{
    Global<FrameLoop>().Add(FramePhase::INPUT, {this, &Input::BeginFrame});
}

std::optional<Touch> Input::FirstTouch() const
{
    const Switch& finger = StateOf(MouseButton::LEFT);
    if (finger.WasPressed()) {
        return Touch{TouchPhase::BEGAN, _mousePosition};
    }
    // Tested before isHeld, because a released button is no longer held and its last frame would
    // otherwise show no touch.
    if (finger.WasReleased()) {
        return Touch{TouchPhase::ENDED, _mousePosition, _mouseDelta};
    }
    if (!finger.isHeld) {
        return std::nullopt;
    }
    return Touch{_mouseDelta == Vector2() ? TouchPhase::STATIONARY : TouchPhase::MOVED, _mousePosition, _mouseDelta};
}

void Input::PostMouseMove(Vector2 position)
{
    _pending.push_back(MouseMove{position});
}

void Input::PostPress(MouseButton button)
{
    _pending.push_back(ButtonChange{button, true});
}

void Input::PostRelease(MouseButton button)
{
    _pending.push_back(ButtonChange{button, false});
}

void Input::PostScroll(Vector2 notches)
{
    _pending.push_back(Scroll{notches});
}

void Input::PostPress(Key key)
{
    _pending.push_back(KeyChange{key, true});
}

void Input::PostRelease(Key key)
{
    _pending.push_back(KeyChange{key, false});
}

void Input::PostText(std::string text)
{
    _pending.push_back(std::move(text));
}

void Input::BeginFrame()
{
    // Comes before the queue is drained, so events that handlers post here can still count for
    // this frame.
    gathering.Raise();

    // Only an event changes a switch, so a frame after one without events has none to clear.
    if (std::exchange(_hasAppliedEvents, false)) {
        for (Switch& button : _buttons) {
            button.hasChanged = false;
        }
        for (Switch& key : _keys) {
            key.hasChanged = false;
        }
    }
    _keyStrokes.clear();
    _mouseDelta = {};
    _scrollDelta = {};

    const auto tryApply = [this](const auto& event) { return TryApply(event); };
    // The first event is never refused, since no switch is marked as changed yet, so a waiting
    // queue moves on every frame.
    while (!_pending.empty() && std::visit(tryApply, _pending.front())) {
        _pending.pop_front();
        _hasAppliedEvents = true;
    }
}

bool Input::Switch::TrySet(bool held)
{
    // A repeated press or release is used up without marking a change, so it neither blocks the
    // queue nor shows as a new press.
    if (held == isHeld) {
        return true;
    }
    if (hasChanged) {
        return false;
    }
    isHeld = held;
    hasChanged = true;
    return true;
}

bool Input::TryApply(const MouseMove& move)
{
    // With the mouse at (10, 10), post a press, a move to (30, 10) and a release: the first frame
    // applies only the press, the second the move and the release, so the touch ends at (30, 10)
    // with a delta of (20, 0).
    if (move.position != _mousePosition && std::ranges::any_of(_buttons, &Switch::hasChanged)) {
        return false;
    }
    _mouseDelta += move.position - _mousePosition;
    _mousePosition = move.position;
    return true;
}

bool Input::TryApply(const ButtonChange& change)
{
    return _buttons[static_cast<size_t>(change.button)].TrySet(change.isHeld);
}

bool Input::TryApply(const Scroll& scroll)
{
    _scrollDelta += scroll.notches;
    return true;
}

bool Input::TryApply(const KeyChange& change)
{
    if (!_keys[static_cast<size_t>(change.key)].TrySet(change.isHeld)) {
        return false;
    }
    // A repeat gets here too, so a held key adds strokes while WasPressed stays false. The
    // modifiers are those in force at this point of the queue, not at the end of the frame.
    if (change.isHeld) {
        _keyStrokes.push_back({.key = change.key,
                               .withShift = IsHeld(Key::LEFT_SHIFT) || IsHeld(Key::RIGHT_SHIFT),
                               .withControl = IsHeld(Key::LEFT_CONTROL) || IsHeld(Key::RIGHT_CONTROL)});
    }
    return true;
}

bool Input::TryApply(const std::string& text)
{
    _keyStrokes.push_back({.text = text});
    return true;
}

} // namespace Engine
