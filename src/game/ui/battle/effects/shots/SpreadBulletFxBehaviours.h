#pragma once

#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Halberd {

class FellowWeaponPositionFxComponent;
class FellowWeaponRotationFxComponent;
class WeaponFxModule;

/// A burst of rounds sprayed from the shooter's active muzzle: its particles fly `length` less 3 units over a front
/// `width` wide. The launch gives [width, length]; the lifetime given at launch ends it. A pause carries over a reset.
class AbstractSpreadBulletFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractSpreadBulletFxBehaviour, AbstractInGameFxBehaviour);

public:
    /// The units nearest the muzzle, which the rounds do not cross.
    static constexpr float MUZZLE_CLEARANCE = 3;

    static void Describe(TypeBuilder<AbstractSpreadBulletFxBehaviour>& type);

    void Reset() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    /// Shapes the spray after `width` and `length`.
    virtual void SetSize();

    /// World units.
    float width = 1;
    float length = 0;

protected:
    Handle<Engine::ParticleSystem> _particleSystem;
    Handle<WeaponFxModule> _weaponFxModule;
    bool _isPaused = false;

private:
    void TakeLaunchParameters();
};

/// The heavy gunner's spray, which keeps to the gunner's muzzle while it fires.
class HeavyGunnerFxBehaviour final : public AbstractSpreadBulletFxBehaviour
{
    DECLARE_TYPE(HeavyGunnerFxBehaviour, AbstractSpreadBulletFxBehaviour);

public:
    static void Describe(TypeBuilder<HeavyGunnerFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

private:
    Handle<FellowWeaponPositionFxComponent> _fellowWeaponPositionFxComponent;
    Handle<FellowWeaponRotationFxComponent> _fellowWeaponRotationFxComponent;
};

/// A sentry turret's spray, which stays where it was fired.
class SentryBulletFxBehaviour final : public AbstractSpreadBulletFxBehaviour
{
    DECLARE_TYPE(SentryBulletFxBehaviour, AbstractSpreadBulletFxBehaviour);

public:
    static void Describe(TypeBuilder<SentryBulletFxBehaviour>& type) {}
};

} // namespace Halberd
