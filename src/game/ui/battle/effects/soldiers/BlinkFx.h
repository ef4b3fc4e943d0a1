#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Quillon {
class Environment;
class Timer;
} // namespace Quillon

namespace Halberd {

/// Makes an effect's renderers blink for the last moments of its life, on the frame time.
class BlinkFxComponent final : public Component
{
    DECLARE_TYPE(BlinkFxComponent, Component);

public:
    static void Describe(TypeBuilder<BlinkFxComponent>& type);

    /// Takes every renderer under `root` and blinks after `delay` seconds; 0 or less blinks at once.
    void Reset(Engine::SceneObject& root, float delay);
    /// Shows every renderer again.
    void Stop();
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }

protected:
    void OnUpdate() override;

private:
    /// Seconds between two toggles.
    float _blinkDelay = 0.1f;
    std::vector<Handle<Engine::Renderer>> _renderers;
    /// -1 once it has passed.
    float _delay = 0;
    float _elapsedTime = 0;
    bool _isPlaying = false;
};

/// Blinks a set of renderers for the end of a lifetime, on AI-world timers.
class IBlinkableFx
{
public:
    virtual ~IBlinkableFx() = default;

    virtual void InitializeRenderers(Engine::SceneObject& root) = 0;
    virtual void Start(Quillon::Environment* world, float lifetime, float blinkLifetime) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

class BlinkingFx final : public Object, public IBlinkableFx
{
public:
    static constexpr char BLINK_TIMER_NAME[] = "Blink";
    static constexpr char DELAY_TIMER_NAME[] = "BlinkDelay";
    /// Toggles a second.
    static constexpr float BLINKING_SPEED = 10;

    /// The active renderers under `root`.
    void InitializeRenderers(Engine::SceneObject& root) override;
    /// Waits the lifetime less the blinking, then blinks; a blinking of 0 or of the whole lifetime or more blinks
    /// throughout.
    void Start(Quillon::Environment* world, float lifetime, float blinkLifetime) override;
    void Stop() override;
    /// The timers follow their world's pause.
    void Pause() override {}
    void Resume() override {}

private:
    void OnDelayEnded(Quillon::Timer& timer);
    void OnBlinkTicked(Quillon::Timer& timer);
    void OnBlinkEnded(Quillon::Timer& timer);
    void StartBlinking();
    void ShowAll();

    std::vector<Handle<Engine::Renderer>> _renderers;
    Ref<Quillon::Timer> _delayTimer;
    Ref<Quillon::Timer> _blinkingtimer;
};

} // namespace Halberd
