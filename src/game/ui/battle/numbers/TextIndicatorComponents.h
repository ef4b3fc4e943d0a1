#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Engine {
class Template;
class Text;
} // namespace Engine

namespace Tessel {
class Timer;
}

namespace Halberd {

/// One text that swells and fades by its curves over a short time, a unit nearer the camera than where it is put, and
/// then goes.
class TextIndicatorComponent final : public Component
{
    DECLARE_TYPE(TextIndicatorComponent, Component);

public:
    static void Describe(TypeBuilder<TextIndicatorComponent>& type);

    void Launch(const std::string& value, SceneObject& root, Color color, float scale);

    /// A number that follows a number shows their sum; anything else replaces the text. Either starts the time again.
    void LaunchAgain(const std::string& value);

    const Handle<Engine::Text>& text() const { return _text; }

    /// The pattern of the sums, as Numbers::Format reads it; the general format when empty.
    std::string DAMAGE_TEXT_FORMAT;
    /// Seconds.
    float DURATION = 0.4f;
    Vector3 INITIAL_DELTA{0, 0, 0};

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTimerStopped(Tessel::Timer& timer);

    Handle<Engine::Text> _text;
    Curve _curve = Curve::Linear(0, 0, 1, 0);
    Curve _alphaCurve = Curve::Linear(0, 0, 1, 0);
    Ref<Tessel::Timer> _timer;
    float _baseScale = 1;
};

/// Launches text indicators under itself: a text that comes within a moment of the last one in the same colour adds
/// to it rather than starting another.
class TextIndicatorManagerComponent final : public Component
{
    DECLARE_TYPE(TextIndicatorManagerComponent, Component);

public:
    static void Describe(TypeBuilder<TextIndicatorManagerComponent>& type);

    void Launch(const std::string& text, Color color, float scale = 1);

    /// Seconds between two queued texts, and within which a text adds to the last one.
    float DELAY_DURATION = 0.15f;
    float SAME_TEXT_DURATION = 0.4f;

    Ref<Engine::Template> TextIndicatorTemplate;

private:
    struct QueuedText
    {
        std::string text;
        Color color;
    };

    void OnStart() override;
    void OnDestroy() override;
    void CreateNewInstance(const std::string& text, Color color, float scale);
    void OnDelayStopped(Tessel::Timer& timer);

    Ref<Tessel::Timer> _sameTextTimer;
    Ref<Tessel::Timer> _timer;
    Handle<TextIndicatorComponent> _currentTextIndicatorView;
    std::deque<QueuedText> _list;
};

} // namespace Halberd
