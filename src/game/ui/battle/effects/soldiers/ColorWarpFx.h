#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "engine/scene/Component.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/effects/soldiers/SoldierColorSweep.h"
#include "game/ui/battle/effects/soldiers/SoldierRenderers.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillon {
class Timer;
}

namespace Halberd {

class MovingFx;

/// Sweeps a band of colour up a set of soldier renderers, through the soldier shaders' colour-warping values: once,
/// stopping its owning effect at the end, or again and again with a pause between sweeps.
class ColorWarpFxComponent final : public Component
{
    DECLARE_TYPE(ColorWarpFxComponent, Component);

public:
    static constexpr float CHARACTERS_HEIGHT = 2.0f;

    static void Describe(TypeBuilder<ColorWarpFxComponent>& type);

    /// Takes the renderers that are not on the effects layer and starts a sweep.
    void Reset(AbstractInGameFxBehaviour& fxBehaviour, uint32_t agentId,
               const std::vector<Handle<Engine::Renderer>>& renderers);
    /// Hides the band and lets the keyword go.
    void Stop();
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }

    /// Set by the owner at each reset.
    bool isLooping = false;

    float CurrentHeight() const { return _currentHeight; }

protected:
    void OnUpdate() override;

private:
    Color _color = Color::MAGENTA;
    float _width = 1;
    Curve _speedCurve;
    float _speedFactor = 1;
    /// Seconds of game time between two sweeps.
    float _delay = 1;

    Handle<AbstractInGameFxBehaviour> _fxBehaviour;
    SoldierRenderers _renderers;
    float _currentHeight = -1;
    float _elapsedTime = 0;
    bool _isWarping = false;
    bool _isPlaying = false;
};

/// Sweeps its soldier with the colour-warp component beside it: once without a lifetime, else until the lifetime ends.
/// It never tells `Ended`.
class GenericColorWarpingFxBehaviour final : public AbstractInGameFxBehaviour, public IUpdatableRenderer
{
    DECLARE_TYPE(GenericColorWarpingFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<GenericColorWarpingFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    const std::vector<Handle<Engine::Renderer>>& Renderers() const override { return _colorWarp.Renderers(); }

protected:
    void OnUpdate() override {}

private:
    SoldierColorSweep _colorWarp;
};

/// Sweeps its soldier and plays a burst at every sweep: at once, and then on an AI-world timer every `burstDelay`
/// seconds while the effect has a lifetime. A negative `burstDelay` sweeps once. It never tells `Ended`.
class ColorWarpingBehaviour final : public AbstractInGameFxBehaviour, public IUpdatableRenderer
{
    DECLARE_TYPE(ColorWarpingBehaviour, AbstractInGameFxBehaviour);

public:
    static constexpr char TIMER_NAME[] = "ColorWarping";
    static constexpr float CHARACTERS_HEIGHT = 2.0f;

    static void Describe(TypeBuilder<ColorWarpingBehaviour>& type);

    ColorWarpingBehaviour();

    void Initialize() override {}
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    const std::vector<Handle<Engine::Renderer>>& Renderers() const override { return _renderers.List(); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnTicked(Quillon::Timer& timer);
    /// A sweep from the feet, with its burst.
    void StartSweep();
    void WriteHeight(float height);
    void StopTimer();

    Handle<Engine::ParticleSystem> _particleSystem;
    float _burstDelay = 1;
    Color _color = Color::MAGENTA;
    float _width = 1;
    Curve _speedCurve;
    float _speedFactor = 1;

    Ref<MovingFx> _moving;
    SoldierRenderers _renderers;
    Ref<Quillon::Timer> _timer;
    bool _isPaused = false;
    bool _isPlaying = false;
    bool _isWarping = false;
    float _elapsedTime = 0;
    float _elapsedWarpTime = 0;
};

} // namespace Halberd
