#pragma once

#include "base/math/Vector.h"
#include "base/object/Event.h"
#include "engine/input/Key.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class TouchPhase
{
    BEGAN,
    MOVED,
    STATIONARY,
    ENDED
};

struct Touch
{
    TouchPhase phase = TouchPhase::BEGAN;
    Vector2 position;
    /// Since the last frame.
    Vector2 deltaPosition;
};

/// One step of typing: either a key that went down or repeated, or the text that keys produced.
struct KeyStroke
{
    Key key = Key::NONE;
    std::string text;
    bool withShift = false;
    bool withControl = false;
};

/// The state of the mouse and the keys, fixed for the length of a frame. The left button doubles as a finger.
/// Positions are screen pixels from the bottom left. Reach it with Global<Input>().
class Input : public Object
{
public:
    Input();

    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 MouseDelta() const { return _mouseDelta; }
    /// Notches of the wheel in this frame; y is positive away from the player.
    Vector2 ScrollDelta() const { return _scrollDelta; }

    bool IsHeld(MouseButton button) const { return StateOf(button).isHeld; }
    bool WasPressed(MouseButton button) const { return StateOf(button).WasPressed(); }
    bool WasReleased(MouseButton button) const { return StateOf(button).WasReleased(); }

    bool IsHeld(Key key) const { return StateOf(key).isHeld; }
    bool WasPressed(Key key) const { return StateOf(key).WasPressed(); }
    bool WasReleased(Key key) const { return StateOf(key).WasReleased(); }

    /// There is a touch from the frame of the press to the frame of the release.
    std::optional<Touch> FirstTouch() const;
    int TouchCount() const { return FirstTouch() ? 1 : 0; }

    /// What was typed in this frame, in order.
    const std::vector<KeyStroke>& KeyStrokes() const { return _keyStrokes; }

    // The window, tests and scripts all feed input through these. An event shows at the next frame, or later when it
    // would hide an earlier one: a press and its release never share a frame, and a click stays where it was made.

    void PostMouseMove(Vector2 position);
    void PostPress(MouseButton button);
    void PostRelease(MouseButton button);
    void PostScroll(Vector2 notches);
    /// Pressing a held key is a repeat.
    void PostPress(Key key);
    void PostRelease(Key key);
    void PostText(std::string text);
    bool HasPendingEvents() const { return !_pending.empty(); }

    /// Raised as a frame begins: the last chance to post events for it.
    Event<> gathering;

private:
    struct Switch
    {
        bool isHeld = false;
        bool hasChanged = false;

        bool WasPressed() const { return hasChanged && isHeld; }
        bool WasReleased() const { return hasChanged && !isHeld; }
        /// False when the switch has to wait for the next frame.
        bool TrySet(bool held);
    };

    struct MouseMove
    {
        Vector2 position;
    };
    struct ButtonChange
    {
        MouseButton button;
        bool isHeld;
    };
    struct Scroll
    {
        Vector2 notches;
    };
    struct KeyChange
    {
        Key key;
        bool isHeld;
    };
    using PendingEvent = std::variant<MouseMove, ButtonChange, Scroll, KeyChange, std::string>;

    const Switch& StateOf(MouseButton button) const { return _buttons[static_cast<size_t>(button)]; }
    const Switch& StateOf(Key key) const { return _keys[static_cast<size_t>(key)]; }

    void BeginFrame();
    bool TryApply(const MouseMove& move);
    bool TryApply(const ButtonChange& change);
    bool TryApply(const Scroll& scroll);
    bool TryApply(const KeyChange& change);
    bool TryApply(const std::string& text);

    std::deque<PendingEvent> _pending;
    std::array<Switch, MOUSE_BUTTON_COUNT> _buttons;
    std::array<Switch, KEY_COUNT> _keys;
    std::vector<KeyStroke> _keyStrokes;
    Vector2 _mousePosition;
    Vector2 _mouseDelta;
    Vector2 _scrollDelta;
    /// Whether the last frame applied any event.
    bool _hasAppliedEvents = false;
};

} // namespace Engine
