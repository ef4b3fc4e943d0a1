#pragma once

#include "base/math/Curve.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/data/weapons/WeaponEnums.h"

namespace Engine {
class ParticleSystem;
}

namespace Halberd {

class InitToWeaponPositionFxComponent;
class WeaponFxModule;

/// A shot that starts at the shooter's muzzle and is aimed at its targeted agent on the ground plane. Its reset aims
/// it and starts no lifetime; it raises `Ended` as it stops, unless a descendant tells the arrival itself.
class AbstractAbilityShotFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractAbilityShotFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<AbstractAbilityShotFxBehaviour>& type);

    void Reset() override;
    void Stop() override;

    /// Seconds.
    virtual float ComputeLifetime() { return -1; }

    /// The slot whose muzzle the shot starts from.
    WeaponSlot weaponSlotType = WeaponSlot::ACTIVE;

protected:
    virtual void InternalStop();

    /// Moves the effect to the muzzle and turns it about the vertical towards the target.
    void Aim();
    /// The muzzle of the slot; the shooter's own place without one, and the effect's own without a shooter.
    Vector3 MuzzlePosition();
    /// Where the AI world holds the targeted agent; the effect's own place without one.
    Vector3 TargetPosition() const;

    Handle<WeaponFxModule> _weaponFxModule;
    /// Level and of unit length, or zero when the target stands at the muzzle.
    Vector3 _dir{0.0f};
    /// World units still to cover.
    float _distance = 0;
};

/// A bullet that flies from half its length ahead of the muzzle until its front reaches the target, at the speed its
/// curve gives against the seconds since launch, and stops there.
class BulletFxBehaviour : public AbstractAbilityShotFxBehaviour
{
    DECLARE_TYPE(BulletFxBehaviour, AbstractAbilityShotFxBehaviour);

public:
    static void Describe(TypeBuilder<BulletFxBehaviour>& type);

    void Reset() override;
    void Pause() override;
    void Resume() override;

protected:
    /// Places what flies at `_startingPos`: the effect itself here.
    virtual void SetStartingPosition();
    /// One rendered frame of flight, in seconds of game time.
    virtual void UpdateFlight(float delta);

    void OnUpdate() override;

    /// World units a second, against seconds since launch.
    Curve _bulletSpeedCurve;
    /// World units.
    float _bulletLength = 0;
    Vector3 _startingPos{0.0f};
    /// World units travelled.
    float _acc = 0;
    float _elapsedTime = 0;
    bool _isPlaying = false;
};

/// A bullet with its trail that flies as a child while the smoke stays at the muzzle. It tells `Ended` on arrival and
/// stops once the smoke has played out too.
class BulletWithSmokeFxBehaviour final : public BulletFxBehaviour
{
    DECLARE_TYPE(BulletWithSmokeFxBehaviour, BulletFxBehaviour);

public:
    static void Describe(TypeBuilder<BulletWithSmokeFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    /// Stops the effect once both the bullet and the smoke are done.
    void CheckFxCompletion();

protected:
    void InternalStop() override {}
    void SetStartingPosition() override;
    void UpdateFlight(float delta) override;

private:
    Handle<Engine::SceneObject> _bulletTrailRoot;
    Handle<Engine::ParticleSystem> _smokeParticleSystem;
    bool _bulletCompleted = false;
    bool _smokeCompleted = false;
    /// Seconds: the smoke's start delay and duration.
    float _smokeLifetime = 0;
};

/// A bullet that flies in three dimensions from the muzzle to 1.5 units above the target's feet, with its smoke left at
/// the muzzle. It tells `Ended` on arrival and stops once the smoke has lasted its lifetime too.
class XYZBulletFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(XYZBulletFxBehaviour, AbstractInGameFxBehaviour);

public:
    static constexpr float AIM_HEIGHT = 1.5f;

    static void Describe(TypeBuilder<XYZBulletFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Resume() override;
    void CheckFxCompletion();

protected:
    void OnUpdate() override;

private:
    Handle<Engine::SceneObject> _bulletTrailRoot;
    Handle<Engine::ParticleSystem> _smokeParticleSystem;
    Curve _bulletSpeedCurve;
    float _bulletLength = 0;
    /// The trail's models are laid along y: turn them a quarter back about x.
    bool _3dsMaxRotation = true;
    Handle<InitToWeaponPositionFxComponent> _initToWeaponPositionFxComponent;
    bool _bulletCompleted = false;
    bool _smokeCompleted = false;
    /// Seconds.
    float _smokeLifetime = 0;
    Vector3 _startingPos{0.0f};
    /// Of unit length, or zero.
    Vector3 _dir{0.0f};
    float _distance = 0;
    float _acc = 0;
    float _elapsedTime = 0;
    bool _isPlaying = false;
};

} // namespace Halberd
