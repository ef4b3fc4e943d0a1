#pragma once

#include "base/tasks/Task.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class ParticleRenderer;
class ParticleSystem;
} // namespace Engine

namespace Halberd {

/// The effects of the hold order on one soldier, each around one particle system. They never tell `Ended`.
class AbstractHoldFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractHoldFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<AbstractHoldFxBehaviour>& type);

    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}
    /// Shows the object and plays the particles from the start.
    void Play();

    Handle<Engine::ParticleSystem> _particleSystem;
};

/// The burst as the hold starts. It lasts its particles' duration and goes on through a pause of the world.
class HoldCoverActivationFxBehaviour final : public AbstractHoldFxBehaviour
{
    DECLARE_TYPE(HoldCoverActivationFxBehaviour, AbstractHoldFxBehaviour);

public:
    static void Describe(TypeBuilder<HoldCoverActivationFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Pause() override {}
    void Resume() override {}
};

/// The burst as the hold ends. It lasts its particles' duration.
class HoldCoverDesactivationFxBehaviour final : public AbstractHoldFxBehaviour
{
    DECLARE_TYPE(HoldCoverDesactivationFxBehaviour, AbstractHoldFxBehaviour);

public:
    static void Describe(TypeBuilder<HoldCoverDesactivationFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
};

/// A gauge over the soldier while the hold lasts: its particle material's "_Threshold" fills one level at a time, a
/// level at most every quarter of a second, as the soldier soaks damage.
class HoldCoverDurationFxBehaviour final : public AbstractHoldFxBehaviour
{
    DECLARE_TYPE(HoldCoverDurationFxBehaviour, AbstractHoldFxBehaviour);

public:
    /// Seconds of game time a level takes to show.
    static constexpr float TRESHOLD_DURATION = 0.25f;

    static void Describe(TypeBuilder<HoldCoverDurationFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;

    int MaximumTreshold() const { return _maximumTreshold; }
    /// The number of levels; set before the first level is raised.
    void SetMaximumTreshold(int levels) { _maximumTreshold = levels; }
    int HoldThreshold() const { return _holdThreshold; }
    void SetHoldThreshold(int level);

    /// The fill the gauge shows, from 0 to 1.
    float ShownThreshold() const;

private:
    void StartThresholdAnimation();
    Task<> EndTresholdAnimation();

    Handle<Engine::ParticleRenderer> _particleSystemRenderer;
    int _currentHoldThreshold = 0;
    int _holdThreshold = 0;
    int _maximumTreshold = 0;
};

} // namespace Halberd
