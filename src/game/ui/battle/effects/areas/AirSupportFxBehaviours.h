#pragma once

#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Halberd {

/// Something of an air strike that sweeps the ground from a point by its reference agent, over its lifetime. The
/// launch gives [length, offset, direction].
class AbstractAirSupportFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractAirSupportFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<AbstractAirSupportFxBehaviour>& type) {}

    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    /// World units.
    float length = 0;
    Vector3 offset{0.0f};
    /// Of unit length, on the ground.
    Vector3 dir{0.0f};

protected:
    /// Reads the launch; false when it gave too little.
    bool TakeLaunchParameters();
    /// World units a second to sweep `length` in `seconds`; nothing for no time.
    void SetSweepTime(float seconds);
    /// Moves on by one frame; true once `length` is covered.
    bool Sweep(float delta);

    void OnUpdate() override {}

    Vector3 _startingPos{0.0f};
    float _speed = 0;
    bool _isPlaying = false;
};

/// The shadow of the aircraft, which crosses the ground and stops when it has swept its length.
class AirSupportShadowFxBehaviour final : public AbstractAirSupportFxBehaviour
{
    DECLARE_TYPE(AirSupportShadowFxBehaviour, AbstractAirSupportFxBehaviour);

public:
    static void Describe(TypeBuilder<AirSupportShadowFxBehaviour>& type);

    void Initialize() override {}
    void Reset() override;

protected:
    void OnUpdate() override;

private:
    /// Drawn on the ground by its own components.
    Handle<Engine::SceneObject> _projector;
};

/// The line of impacts under the aircraft: they travel with it, and the craters they leave outlast the sweep.
class AirSupportImpactFxBehaviour final : public AbstractAirSupportFxBehaviour
{
    DECLARE_TYPE(AirSupportImpactFxBehaviour, AbstractAirSupportFxBehaviour);

public:
    static void Describe(TypeBuilder<AirSupportImpactFxBehaviour>& type);

    void Initialize() override {}
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    bool isMoving = true;

protected:
    void OnUpdate() override;

private:
    Handle<Engine::ParticleSystem> _particleSystem;
    Handle<Engine::ParticleSystem> _craterParticleSystem;
    /// The sweep's own time, kept apart from the lifetime that adds the craters to it.
    float _sweepTime = -1;
};

} // namespace Halberd
