#pragma once

#include "base/math/Color.h"
#include "engine/effects/MinMax.h"
#include "game/ui/battle/effects/ParticleSystemFxBehaviours.h"

namespace Engine {
class Camera;
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Halberd {

class FellowTargetPositionYFxComponent;
class HealthModule;
class ScaleOverTimeBehaviour;
class SingleColorOverTimeBehaviour;
class TargetModule;

/// Where a round strikes: coloured by the shooter's side, larger on a critical hit, nudged towards the shooter and
/// held at the target's pose height. It stops as soon as the shooter dies or turns to another target. The launch gives
/// [critical].
class ImpactFxBehaviour final : public DynamicParticleSystemFxBehaviour
{
    DECLARE_TYPE(ImpactFxBehaviour, DynamicParticleSystemFxBehaviour);

public:
    static constexpr char BLUE_TEAM[] = "Blue";
    /// World units towards the shooter.
    static constexpr float SHOOTER_PULL = 0.5f;
    static constexpr float HEIGHT_OFFSET = -0.25f;

    static void Describe(TypeBuilder<ImpactFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;

    void OnKilled(HealthModule& health);
    void OnTargetChanged(TargetModule& target);

    bool criticalImpact = false;

private:
    void UnbindShooter();

    Handle<Engine::ParticleSystem> _impactTrailParticleSystem;
    std::vector<Color> _teamBlueColors;
    std::vector<Color> _teamRedColors;
    Vector2 _normalSize{0.5f, 0.5f};
    Vector2 _criticalSize{1, 1};
    Handle<FellowTargetPositionYFxComponent> _fellowTargetPositionYFxComponent;
    Handle<HealthModule> _sourceHealthModule;
    Handle<TargetModule> _sourceTargetModule;
    std::vector<Handle<Engine::ParticleSystem>> _particleSystems;
    MinMax<float> _normalCurve;
    MinMax<float> _criticalCurve;
};

/// The impact of a focus order, which doubles in size at every step of the damage its target takes.
class FocusImpactFxBehaviour final : public DynamicParticleSystemFxBehaviour
{
    DECLARE_TYPE(FocusImpactFxBehaviour, DynamicParticleSystemFxBehaviour);

public:
    static void Describe(TypeBuilder<FocusImpactFxBehaviour>& type) {}

    void Reset() override;

    int FocusThreshold() const { return _focusThreshold; }
    /// Doubles the impact's size, whatever the value.
    void SetFocusThreshold(int threshold);

private:
    int _focusThreshold = 0;
};

/// The splash of a head shot, drawn by its shader from "_Impact" and "_ImpactDot" as it grows and fades.
class ImpactHeadShotBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(ImpactHeadShotBehaviour, AbstractInGameFxBehaviour);

public:
    static constexpr Vector2 SIZE{1, 2};

    static void Describe(TypeBuilder<ImpactHeadShotBehaviour>& type);

    void Initialize() override;
    /// Draws a new splash and plays its growth and fade from the start.
    void Reset() override;
    void Pause() override;
    void Resume() override;

    void InitShaderParams();

protected:
    void OnUpdate() override;

private:
    Handle<Engine::Renderer> _impactRenderer;
    Handle<ScaleOverTimeBehaviour> _scaleOverTimeBehaviour;
    Handle<SingleColorOverTimeBehaviour> _singleColorOverTimeBehaviour;
    /// Shift, height, scale and a random turn.
    Vector4 _impactParams{0.0f};
    Handle<Engine::Camera> _mainCamera;
};

/// The shield bearer's flare: every blow it takes plays the next of its bursts in turn.
class ClipeusImpactFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(ClipeusImpactFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<ClipeusImpactFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    void OnHealthChanged(HealthModule& health);

protected:
    void OnUpdate() override;

private:
    std::vector<Handle<Engine::ParticleSystem>> _particleSystems;
    int _particleSystemCount = 0;
    int _nextIdx = 0;
    Handle<HealthModule> _healthModule;
};

} // namespace Halberd
