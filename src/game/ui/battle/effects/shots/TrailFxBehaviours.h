#pragma once

#include "base/math/Curve.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class TrailRenderer;
}

namespace Halberd {

class AbstractParticleSystemFxComponent;

/// Something thrown: it flies in an arc from its source to its target, leaves a trail and tells `Ended` on landing,
/// then stops. Its reset starts no lifetime.
class TrailFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(TrailFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<TrailFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Resume() override;

    /// Forgets the trail's earlier points and flies.
    virtual void Play();
    /// Where the AI world holds the source; the origin without one.
    virtual Vector3 GetSourcePosition();
    /// The effect's place: its fixed position, its targeted agent's or the origin.
    virtual Vector3 GetTargetPosition();

protected:
    void OnUpdate() override;

    /// Offset of the start from the source, in the source's frame.
    Vector3 _sourceOffset{0.0f};
    float _targetYOffset = 0;
    /// Extra height at mid-way, against the horizontal distance.
    Curve _heightCurve;
    /// Horizontal world units a second, against the horizontal distance.
    Curve _speedCurve;
    Handle<Engine::TrailRenderer> _trailRenderer;
    Vector3 _startingPos{0.0f};
    /// The arc's height y(s) = a s² + b s + c, s being the horizontal distance flown.
    Vector3 _coeff{0.0f};
    Vector3 _dir{0.0f};
    float _dist = 0;
    float _speed = 0;
    float _acc = 0;
    bool _isPlaying = false;
};

/// Thrown from the muzzle of the source's active weapon.
class WeaponTrailFxBehaviour final : public TrailFxBehaviour
{
    DECLARE_TYPE(WeaponTrailFxBehaviour, TrailFxBehaviour);

public:
    static void Describe(TypeBuilder<WeaponTrailFxBehaviour>& type) {}

    Vector3 GetSourcePosition() override;
};

/// Thrown at a point that the launch gives as its one parameter.
class AnchorTrailFxBehaviour final : public TrailFxBehaviour
{
    DECLARE_TYPE(AnchorTrailFxBehaviour, TrailFxBehaviour);

public:
    static void Describe(TypeBuilder<AnchorTrailFxBehaviour>& type) {}

    void Reset() override;
    Vector3 GetTargetPosition() override { return anchorPosition; }

    Vector3 anchorPosition{0.0f};
};

/// A trail drawn by a particle component rather than a trail renderer; it tells `Ended` as it stops, too.
class ParticleTrailFxBehaviour final : public TrailFxBehaviour
{
    DECLARE_TYPE(ParticleTrailFxBehaviour, TrailFxBehaviour);

public:
    static void Describe(TypeBuilder<ParticleTrailFxBehaviour>& type) {}

    void Initialize() override;
    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

private:
    Handle<AbstractParticleSystemFxComponent> _particleSystemFxComponent;
};

/// A stun grenade, whose model lies a quarter turn across its flight.
class StunGrenadeTrailFxBehaviour final : public TrailFxBehaviour
{
    DECLARE_TYPE(StunGrenadeTrailFxBehaviour, TrailFxBehaviour);

public:
    static void Describe(TypeBuilder<StunGrenadeTrailFxBehaviour>& type) {}

    void Reset() override;
};

} // namespace Halberd
