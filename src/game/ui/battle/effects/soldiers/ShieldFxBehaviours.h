#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "game/data/stats/StatusKind.h"
#include "game/ui/battle/effects/ParticleSystemFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/SoldierRenderers.h"

namespace Engine {
class ParticleSystem;
class Shader;
} // namespace Engine

namespace Quillon {
class Timer;
}

namespace Halberd {

class HealthModule;
class MovingFx;
class Shield;
class ShieldModule;
class StatusModule;

/// A damage shield on a soldier: a band of colour sweeps up the body once, an outline stays while the shield holds and
/// blinks ever faster over the last two seconds of a shield's duration, and a burst plays when damage breaks it. It has
/// no lifetime of its own: the shield's signals end it. It never tells `Ended`.
class ShieldFxBehaviour final : public AbstractInGameFxBehaviour, public IUpdatableRenderer
{
    DECLARE_TYPE(ShieldFxBehaviour, AbstractInGameFxBehaviour);

public:
    static constexpr char TIMER_NAME[] = "ShieldFx";
    /// A soldier's height, in the unit of the heights the soldier shaders take.
    static constexpr float CHARACTERS_HEIGHT = 2.0f;

    static void Describe(TypeBuilder<ShieldFxBehaviour>& type);

    ShieldFxBehaviour();

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override { _isPaused = true; }
    void Resume() override { _isPaused = false; }

    const std::vector<Handle<Engine::Renderer>>& Renderers() const override { return _renderers.List(); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void UnbindModules();
    void OnShieldVanished(ShieldModule& module, Shield& shield);
    void OnShieldBroken(ShieldModule& module, float absorbed);
    void OnBreakTimerStopped(Quillon::Timer& timer);
    void OnStatusAdded(StatusModule& module, StatusKind kind, float duration);
    void OnStatusEnded(StatusModule& module, StatusKind kind);
    /// Hides the band and the outline and gives the soldier its own look back, once.
    void RestoreSoldier();
    void WriteWarp(float warpHeight, float outlineHeight);
    void ToggleOutline();
    void StopBreakTimer();

    Ref<Engine::Shader> _outlinedInGameCharacterShader;
    Ref<Engine::Shader> _outlinedStealthShader;
    Handle<Engine::ParticleSystem> _particleSystem;
    Handle<Engine::ParticleSystem> _endingParticleSystem;
    Color _color = Color::MAGENTA;
    float _width = 1;
    float _outlineWidth = 1;
    Curve _speedCurve;
    float _speedFactor = 1;
    Curve _blinkingSpeedCurve;
    float _blinkingSpeedFactor = 1;

    Ref<MovingFx> _moving;
    Handle<ShieldModule> _shieldModule;
    Handle<StatusModule> _statusModule;
    Ref<Quillon::Timer> _timer;
    SoldierRenderers _renderers;
    bool _isPaused = false;
    bool _isPlaying = false;
    bool _isWarping = false;
    bool _isEnding = false;
    /// Seconds of game time.
    float _elapsedTime = 0;
    float _elapsedBlinkTime = 0;
    float _elapsedWarpTime = 0;
};

/// A shield that soaks fire: its impact particles fly as fast as the number of agents aiming at the soldier says.
class SiegeShieldFxBehaviour final : public StaticParticleSystemFxBehaviour
{
    DECLARE_TYPE(SiegeShieldFxBehaviour, StaticParticleSystemFxBehaviour);

public:
    static void Describe(TypeBuilder<SiegeShieldFxBehaviour>& type);

    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

private:
    void OnTargetedByAgentSetChanged(HealthModule& health);

    Handle<Engine::ParticleSystem> _impactParticleSystem;
    Handle<Engine::ParticleSystem> _secondImpactParticleSystem;
    /// From the number of agents aiming at the soldier to the multiplier of the impacts' rate.
    Curve _impactScaling;
    Handle<HealthModule> _healthModule;
    float _impactRate = -1;
};

} // namespace Halberd
