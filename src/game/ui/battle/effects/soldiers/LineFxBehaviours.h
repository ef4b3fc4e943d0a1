#pragma once

#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class Camera;
class LineRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Quillon {
class SmartObject;
}

namespace Halberd {

class HealthModule;

/// The feedback of a cast: for a moment an icon beside the caster faces the camera, and lines grow from it to each
/// target while they fade in. A target that dies loses its line at once. It never tells `Ended`.
class LineFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(LineFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<LineFxBehaviour>& type);

    /// Takes the targets and the ability from the launch's parameters, then places and starts the effect.
    void Reset() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    void OnAgentKilled(HealthModule& health);
    bool IsBehaviourDataCorrect() const;

    /// The cast's targets; an entry whose agent is gone keeps its two points.
    std::vector<Handle<Quillon::Agent>> targets;
    Ref<const AbilityConfig> abilityConfig;
    Handle<Engine::Camera> sceneCamera;

protected:
    /// One rendered frame of the lines, in seconds of game time.
    virtual void UpdateLines(float delta);
    /// Writes the far point of each line, `share` of the way from the caster.
    virtual void DrawFarPoints(Vector3 source, float share);
    void SetPointCount(size_t lines);

    void OnUpdate() override;

    Handle<Engine::SpriteRenderer> _icon;
    Handle<Engine::LineRenderer> _lineRenderer;
    /// Seconds.
    float _effectDuration = 0.2f;
    float _fadeDuration = 0.2f;
    Vector3 _offset{0.0f};
    float _elapsedTime = 0;
    bool _isPlaying = false;

private:
    void TakeLaunchParameters();
    void UnbindTargets();
};

/// The same lines, drawn to smart objects rather than to agents.
class TargetingLineFXBehaviour final : public LineFxBehaviour
{
    DECLARE_TYPE(TargetingLineFXBehaviour, LineFxBehaviour);

public:
    static void Describe(TypeBuilder<TargetingLineFXBehaviour>& type);

    void Reset() override;

    /// Filled by whoever launches the effect, before its reset.
    std::vector<Ref<Quillon::SmartObject>> smartTargets;

protected:
    void DrawFarPoints(Vector3 source, float share) override;

private:
    Vector3 _offset2{0.0f};
};

} // namespace Halberd
