#pragma once

#include "base/math/Curve.h"
#include "game/data/battle/BoundaryParser.h"
#include "game/ui/battle/health/HealthBarBehaviour.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Halberd {

class SoldierAbilityGaugeBehaviour;

/// Four layers drawn from one left edge: health, pending heal, shield and pending damage, each as long as the sum of
/// the layers up to it over the bar's maximum. A heal waits, then fills the health in whole points; damage waits, then
/// drains; a lost shield drains as a trail. A hit that takes a large share at once makes the bar burst and shake.
class SoldierHealthBarBehaviour : public HealthBarBehaviour
{
    DECLARE_TYPE(SoldierHealthBarBehaviour, HealthBarBehaviour);

public:
    static void Describe(TypeBuilder<SoldierHealthBarBehaviour>& type);

    void Refresh() override;
    void Init(float hpMax, float startHp, std::vector<Boundary> boundaries) override;
    void Heal(float value) override;
    void Shield(float value) override;
    void ClearShield() override;
    void Damage(float value) override;
    void UpdateScaling() override;

    Handle<Engine::RectTransform> healthBar;
    Handle<Engine::RectTransform> healBar;
    Handle<Engine::RectTransform> shieldBar;
    Handle<Engine::RectTransform> damageBar;
    /// Seconds a pending heal waits before it starts to fill.
    float healCountdown = 0.5f;
    /// Seconds pending damage waits before it starts to drain.
    float damageCountdown = 0.5f;
    /// Trail speed, in shares of the initial maximum a second, by the trail's share of the bar.
    Curve animationSpeed;
    Curve shieldAnimationSpeed;
    /// Share of the bar that pending damage must reach to burst.
    float burstThreshold = 0.25f;
    Handle<Engine::Image> burstFxImage;
    Handle<Engine::Image> damageFxImage;
    Handle<Engine::Image> healFxImage;
    Handle<Engine::Image> shieldFxImage;
    /// The burst image's scale by the pending damage's share of the bar.
    Curve burstFxStartingScaleCurve;
    std::vector<Boundary> boundaries;
    /// Width and height of the bar's own rectangle.
    Vector4 size{-1, -1, 0, 0};

    float initialHpMax = 0;
    /// What every layer is divided by.
    float hpMax = 0;
    float hp = 0;
    float heal = 0;
    float shield = 0;
    float damage = 0;
    float animatedHeal = 0;
    /// The part of a point that the heal trail has not handed to the health yet.
    float acc = 0;
    float animatedShield = 0;
    float startingAnimatedShield = 0;
    float animatedDamage = 0;
    float healElapsedTime = 0;
    float damageElapsedTime = 0;
    float shakingElapsedTime = 0;
    float burstFxElapsedTime = 0;
    float healFxElapsedTime = 0;
    float damageFxElapsedTime = 0;
    float shieldFxElapsedTime = 0;
    float healAnimationSpeed = 1;
    float damageAnimationSpeed = 1;
    bool bursted = false;
    /// The bar's resting place; the shake moves it around that.
    Vector3 position{0};
    /// The ability gauge beside the bar, found at the first burst, which shakes with it; and its resting place.
    Handle<SoldierAbilityGaugeBehaviour> gaugeBehaviour;
    Vector3 gaugePosition{0};
    Handle<Engine::RectTransform> rectTransform;

private:
    void OnStart() override;
    void OnUpdate() override;

    float Total() const;
    void SetImageActive(const Handle<Engine::Image>& image, bool active);
    bool IsImageActive(const Handle<Engine::Image>& image) const;
    void StepPendingHeal(float deltaTime);
    void StepHealTrail(float deltaTime);
    void StepShieldTrail(float deltaTime);
    void StepPendingDamage(float deltaTime);
    void StepDamageTrail(float deltaTime);
    void PlaceImage(const Handle<Engine::Image>& image, float end, float& elapsedTime, float deltaTime);
    void Shake(float deltaTime);
    void ScaleLayers();
};

/// The boss panel's bar: the same bar, held by the battle screen instead of a soldier's canvas.
class BossHealthBarBehaviour final : public SoldierHealthBarBehaviour
{
    DECLARE_TYPE(BossHealthBarBehaviour, SoldierHealthBarBehaviour);
};

} // namespace Halberd
