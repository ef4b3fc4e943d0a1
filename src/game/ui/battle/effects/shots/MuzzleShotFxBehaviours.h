#pragma once

#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Halberd {

class AbstractParticleSystemFxComponent;
class AnimatorFxComponent;
class FellowWeaponPositionFxComponent;
class FellowWeaponRotationFxComponent;
class InitToWeaponPositionFxComponent;
class InitToWeaponRotationFxComponent;

/// A shot shaped as a cone from the muzzle. The launch gives [radius, angle], which the launcher reads back.
class AbstractConeBulletFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractConeBulletFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<AbstractConeBulletFxBehaviour>& type) {}

    void Reset() override;

    /// World units, and degrees.
    float radius = 0;
    float angle = 0;
};

/// A blast that clears the path ahead of its agent's muzzle, for as long as its particles play. It tells `Ended` as
/// it stops.
class ClearThePathBulletFxBehaviour final : public AbstractConeBulletFxBehaviour
{
    DECLARE_TYPE(ClearThePathBulletFxBehaviour, AbstractConeBulletFxBehaviour);

public:
    static void Describe(TypeBuilder<ClearThePathBulletFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    Handle<InitToWeaponPositionFxComponent> initToWeaponPositionFxComponent;
    Handle<AbstractParticleSystemFxComponent> particleSystemFxComponent;

protected:
    void OnUpdate() override {}
};

/// A shot kept on its agent's muzzle while its particles play. A lifetime from the launch, if any, ends it.
class GoodFriendsBulletFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(GoodFriendsBulletFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<GoodFriendsBulletFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

    Handle<AbstractParticleSystemFxComponent> _particleSystemFxComponent;
    Handle<FellowWeaponPositionFxComponent> _fellowWeaponPositionFxComponent;
    Handle<FellowWeaponRotationFxComponent> _fellowWeaponRotationFxComponent;
};

/// The same, ended by its particles' own length.
class AbilityShotHudFxBehaviour final : public GoodFriendsBulletFxBehaviour
{
    DECLARE_TYPE(AbilityShotHudFxBehaviour, GoodFriendsBulletFxBehaviour);

public:
    static void Describe(TypeBuilder<AbilityShotHudFxBehaviour>& type) {}

    void Reset() override;
};

/// An effect that its animator ends: it plays the animator from each reset, and stops and holds it with the effect.
/// What places the effect comes before the animation.
class AnimatorDrivenFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AnimatorDrivenFxBehaviour, AbstractInGameFxBehaviour);

public:
    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}
    virtual void InitializePlacement() {}
    virtual void ResetPlacement() {}

private:
    Handle<AnimatorFxComponent> _animatorFxComponent;
};

/// A blade thrown by its animation, where the effect is placed; it ends when the animation does.
class KnifeThrowBladeFxBehaviour final : public AnimatorDrivenFxBehaviour
{
    DECLARE_TYPE(KnifeThrowBladeFxBehaviour, AnimatorDrivenFxBehaviour);

public:
    static void Describe(TypeBuilder<KnifeThrowBladeFxBehaviour>& type) {}
};

/// A flash placed on its agent's muzzle once, and turned as it is; it ends with its animation.
class MuzzleFlashFxBehaviour final : public AnimatorDrivenFxBehaviour
{
    DECLARE_TYPE(MuzzleFlashFxBehaviour, AnimatorDrivenFxBehaviour);

public:
    static void Describe(TypeBuilder<MuzzleFlashFxBehaviour>& type) {}

protected:
    void InitializePlacement() override;
    void ResetPlacement() override;

private:
    Handle<InitToWeaponPositionFxComponent> _initToWeaponPositionFxComponent;
    Handle<InitToWeaponRotationFxComponent> _initToWeaponRotationFxComponent;
};

/// A flash that keeps to its agent's muzzle, even through a pause; it ends with its animation.
class DynamicMuzzleFlashFxBehaviour final : public AnimatorDrivenFxBehaviour
{
    DECLARE_TYPE(DynamicMuzzleFlashFxBehaviour, AnimatorDrivenFxBehaviour);

public:
    static void Describe(TypeBuilder<DynamicMuzzleFlashFxBehaviour>& type) {}

protected:
    void InitializePlacement() override;
    void ResetPlacement() override;

private:
    Handle<FellowWeaponPositionFxComponent> _followWeaponPositionFxComponent;
    Handle<FellowWeaponRotationFxComponent> _followToWeaponRotationFxComponent;
};

} // namespace Halberd
