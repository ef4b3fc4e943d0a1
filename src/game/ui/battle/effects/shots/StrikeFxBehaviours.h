#pragma once

#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Halberd {

class FellowTargetPositionXZFxComponent;
class FellowTargetPositionYFxComponent;
class InitToTargetDirectionFxComponent;
class InitToTargetPositionXZFxComponent;
class InitToWeaponPositionFxComponent;
class ParticleSystemFxComponent;

/// A drone's strike: a beam from the shooter's weapon towards a point of the ground, with its reflection under it.
/// The launch gives [target point, length]. It lasts its particles' length and tells `Ended` as it stops.
class DroneStrikeFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(DroneStrikeFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<DroneStrikeFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    Vector3 targetPosition{0.0f};
    /// How long the stretched particles of the beam and its reflection are drawn.
    float length = 1;

protected:
    void OnUpdate() override {}

private:
    Handle<Engine::ParticleSystem> _beamParticleSystem;
    Handle<Engine::ParticleSystem> _reflectionParticleSystem;
    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
    Handle<InitToWeaponPositionFxComponent> _initToWeaponPositionFxComponent;
    Handle<InitToTargetDirectionFxComponent> _initToTargetDirectionFxComponent;
};

/// The hits of explosive rounds, kept on the agent they strike at its pose height.
class ExplosiveRoundsFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(ExplosiveRoundsFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<ExplosiveRoundsFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

private:
    /// x and z shift it on the ground, y raises it above the pose height.
    Vector3 _offset{0.0f};
    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
    Handle<FellowTargetPositionXZFxComponent> _fellowTargetPositionXZFxComponent;
    Handle<FellowTargetPositionYFxComponent> _fellowTargetPositionYFxComponent;
};

/// The mark left on the ground where a soldier falls. It tells `Ended` as it stops.
class DeathFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(DeathFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<DeathFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

private:
    /// World units above the ground.
    float _Y = 0;
    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
    Handle<InitToTargetPositionXZFxComponent> _initToTargetPositionXZFxComponent;
};

} // namespace Halberd
