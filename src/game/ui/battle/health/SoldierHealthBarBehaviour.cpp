/*
 * Keeps the bar as a set of amounts laid end to end and animates them towards plain health. Init
 * sets the maximum that the layers are divided by. Heal, Shield and Damage then change the amounts
 * at once and restart the waits, while OnUpdate counts the waits down, turns pending amounts into
 * trails and drains the trails. The effect images and the layer scales are worked out from the
 * amounts afresh in the same update, so a change to an amount needs no drawing call of its own.
 */
#include "game/ui/battle/health/SoldierHealthBarBehaviour.h"

#include "engine/loop/Time.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/abilities/SoldierAbilityGaugeBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Halberd {

namespace {

float AtLeastZero(float value)
{
    return std::max(0.0f, value);
}

} // namespace

void SoldierHealthBarBehaviour::Describe(TypeBuilder<SoldierHealthBarBehaviour>& type)
{
    type.Field("healthBar", &Self::healthBar);
    type.Field("healBar", &Self::healBar);
    type.Field("shieldBar", &Self::shieldBar);
    type.Field("damageBar", &Self::damageBar);
    type.Field("healCountdown", &Self::healCountdown);
    type.Field("damageCountdown", &Self::damageCountdown);
    type.Field("animationSpeed", &Self::animationSpeed);
    type.Field("shieldAnimationSpeed", &Self::shieldAnimationSpeed);
    type.Field("burstThreshold", &Self::burstThreshold);
    type.Field("burstFxImage", &Self::burstFxImage);
    type.Field("damageFxImage", &Self::damageFxImage);
    type.Field("healFxImage", &Self::healFxImage);
    type.Field("shieldFxImage", &Self::shieldFxImage);
    type.Field("burstFxStartingScaleCurve", &Self::burstFxStartingScaleCurve);
}

void SoldierHealthBarBehaviour::OnStart()
{
    Refresh();
}

// Also switches the effects off and takes the current place as the resting place, so it suits a
// bar that is not shaking.
void SoldierHealthBarBehaviour::Refresh()
{
    // Each bar plays its effects on its own copies, or one bar's time would move all the others.
    for (const Handle<Engine::Image>* image : {&burstFxImage, &damageFxImage, &healFxImage, &shieldFxImage}) {
        if (*image) {
            (*image)->SetMaterial((*image)->GetMaterial().Copy());
            SetImageActive(*image, false);
        }
    }
    rectTransform = Owner().GetComponent<Engine::RectTransform>();
    if (rectTransform) {
        size.x = rectTransform->Size().x;
        size.y = rectTransform->Size().y;
    }
    position = GetTransform().LocalPosition();
}

void SoldierHealthBarBehaviour::Init(float hpMax, float startHp, std::vector<Boundary> boundaries)
{
    initialHpMax = hpMax;
    this->hpMax = hpMax;
    hp = startHp;
    this->boundaries = std::move(boundaries);
}

float SoldierHealthBarBehaviour::Total() const
{
    return hp + heal + animatedHeal + shield + animatedShield + damage + animatedDamage;
}

// Widens the scale when the amounts outgrow the initial maximum. With a maximum of 100, health 90
// and shield 30, hpMax becomes 120 and the health layer covers 90 / 120 = 0.75. Comparing whole
// points keeps a total such as 100.4 from rescaling the bar.
void SoldierHealthBarBehaviour::UpdateScaling()
{
    const float total = Total();
    hpMax = std::floor(total) > std::floor(initialHpMax) ? total : initialHpMax;
}

void SoldierHealthBarBehaviour::Heal(float value)
{
    // A shield takes the hits first, so a heal under a shield has no damage to undo.
    if (shield == 0) {
        // The heal eats the draining trail first and pending damage with what is left. A heal of
        // 30 against a trail of 20 and pending damage of 15 leaves 0 and 5; the 30 points then
        // reappear as heal, so the total length stays the same.
        float rest = value;
        if (animatedDamage > 0) {
            const float oldAnimatedDamage = animatedDamage;
            animatedDamage = AtLeastZero(animatedDamage - value);
            if (animatedDamage == 0) {
                SetImageActive(burstFxImage, false);
                SetImageActive(damageFxImage, false);
                bursted = false;
            }
            rest = AtLeastZero(value - oldAnimatedDamage);
        }
        if (damage > 0) {
            damage = AtLeastZero(damage - rest);
        }
    }
    // Health and both heal amounts together may not pass the initial maximum: at 90 of 100 with 4
    // already filling, at most 6 can be pending.
    heal = std::min(initialHpMax - hp - animatedHeal, heal + value);
    UpdateScaling();
    healElapsedTime = 0;
}

void SoldierHealthBarBehaviour::Shield(float value)
{
    // A negative value is a loss, and no more than the present shield can turn into trail: losing
    // 50 from a shield of 30 adds 30.
    if (value < 0) {
        animatedShield += std::min(shield, -value);
        startingAnimatedShield = animatedShield;
    }
    shield = AtLeastZero(shield + value);
    if (shield > 0 && damage > 0) {
        damage = AtLeastZero(damage - value);
    }
    SetImageActive(shieldFxImage, shield > 0);
    shieldFxElapsedTime = 0;
    UpdateScaling();
}

void SoldierHealthBarBehaviour::ClearShield()
{
    // Passed as a loss, so the whole shield drains as a trail instead of vanishing.
    Shield(-shield);
}

// Takes the hit from the shield, the filling heal, the pending heal and the health, in that order.
// A hit of 20 on shield 10, heal 5 and health 50 leaves 0, 0 and 45, with 20 as pending damage, so
// the total stays 65.
void SoldierHealthBarBehaviour::Damage(float value)
{
    float left = std::abs(value);
    // Worked out before the layers shrink, because the cap is everything the bar still holds: a
    // hit of 50 on health 30 alone gives 30.
    damage = std::min(hp + heal + animatedHeal + shield + animatedShield + damage, left + damage);
    // This trail is shield already lost, so it shrinks but absorbs nothing: left stays as it was.
    if (animatedShield > 0) {
        animatedShield = AtLeastZero(animatedShield - left);
        if (animatedShield == 0) {
            SetImageActive(shieldFxImage, false);
        }
    }
    if (shield > 0) {
        const float oldShield = shield;
        shield = AtLeastZero(shield - left);
        left = AtLeastZero(left - oldShield);
    }
    if (animatedHeal > 0) {
        const float oldAnimatedHeal = animatedHeal;
        animatedHeal = AtLeastZero(animatedHeal - left);
        if (animatedHeal == 0) {
            acc = 0;
            SetImageActive(healFxImage, false);
        }
        left = AtLeastZero(left - oldAnimatedHeal);
    }
    if (heal > 0) {
        const float oldHeal = heal;
        heal = AtLeastZero(heal - left);
        left = AtLeastZero(left - oldHeal);
    }
    hp = AtLeastZero(hp - left);
    damageElapsedTime = 0;
}

void SoldierHealthBarBehaviour::OnUpdate()
{
    const float deltaTime = Time::Delta();
    if (!isPaused) {
        // Each pending step runs before its trail step, so a trail starts to move in the frame its
        // wait ends. The images are placed afterwards, from the new amounts.
        StepPendingHeal(deltaTime);
        StepHealTrail(deltaTime);
        StepShieldTrail(deltaTime);
        StepPendingDamage(deltaTime);
        StepDamageTrail(deltaTime);
        if (rectTransform) {
            size.x = rectTransform->Size().x;
            size.y = rectTransform->Size().y;
        }
        const float healed = hp + heal + animatedHeal;
        const float shielded = healed + shield + animatedShield;
        PlaceImage(burstFxImage, Total(), burstFxElapsedTime, deltaTime);
        PlaceImage(damageFxImage, Total(), damageFxElapsedTime, deltaTime);
        PlaceImage(healFxImage, healed, healFxElapsedTime, deltaTime);
        PlaceImage(shieldFxImage, shielded, shieldFxElapsedTime, deltaTime);
        Shake(deltaTime);
    }
    // Runs during a pause too, so changed amounts still show while waits and trails stand still.
    ScaleLayers();
}

void SoldierHealthBarBehaviour::StepPendingHeal(float deltaTime)
{
    if (heal <= 0) {
        return;
    }
    SetImageActive(healFxImage, true);
    // Reset in each waiting frame, which holds the effect at its start until the heal begins to
    // fill.
    healFxElapsedTime = 0;
    if (healElapsedTime >= healCountdown) {
        animatedHeal += heal;
        heal = 0;
        healAnimationSpeed = animationSpeed.Evaluate(animatedHeal / hpMax);
    } else {
        healElapsedTime += deltaTime;
    }
}

void SoldierHealthBarBehaviour::StepHealTrail(float deltaTime)
{
    if (animatedHeal <= 0) {
        return;
    }
    // Health rises in whole points; the fraction waits in the accumulator.
    acc += deltaTime * healAnimationSpeed * initialHpMax;
    // At speed 0.6 and a maximum of 100, a frame of 0.02 seconds adds 1.2 points: 1 moves now and
    // 0.2 stays in acc.
    const float points = std::floor(acc);
    animatedHeal -= points;
    acc -= points;
    if (animatedHeal <= 0) {
        // The trail is zero or below here, and adding it takes back the overshoot: with 0.5 left
        // and 1 point moved, health rises by 0.5.
        hp = std::min(initialHpMax, hp + points + animatedHeal);
        animatedHeal = 0;
        acc = 0;
        SetImageActive(healFxImage, false);
    } else {
        hp = std::min(initialHpMax, hp + points);
    }
    UpdateScaling();
}

void SoldierHealthBarBehaviour::StepShieldTrail(float deltaTime)
{
    if (animatedShield <= 0) {
        return;
    }
    // Read from the trail's size at the last loss, not from what is left of it.
    const float speed = shieldAnimationSpeed.Evaluate(startingAnimatedShield / hpMax);
    animatedShield = AtLeastZero(animatedShield - deltaTime * speed * initialHpMax);
    SetImageActive(shieldFxImage, false);
    UpdateScaling();
}

void SoldierHealthBarBehaviour::StepPendingDamage(float deltaTime)
{
    if (damage <= 0) {
        return;
    }
    const float share = damage / hpMax;
    // Hits within the wait add up, so with a threshold of 0.25 and a maximum of 100 two hits of 15
    // burst together. The flag allows no second burst until the trail is gone.
    if (!bursted && share >= burstThreshold) {
        SceneObject* parent = Owner().Parent();
        if (!gaugeBehaviour && parent) {
            gaugeBehaviour = parent->GetComponentInChildren<SoldierAbilityGaugeBehaviour>(Inactive::INCLUDE);
            if (gaugeBehaviour) {
                gaugePosition = gaugeBehaviour->Owner().transform.LocalPosition();
            }
        }
        if (burstFxImage) {
            const float scale = burstFxStartingScaleCurve.Evaluate(share);
            burstFxImage->GetTransform().SetLocalScale(Vector3(scale));
        }
        SetImageActive(burstFxImage, true);
        bursted = true;
        shakingElapsedTime = 0;
        burstFxElapsedTime = 0;
    } else if (damageFxImage && !IsImageActive(damageFxImage)) {
        // Reached only while the image is off, so the effect's clock isn't restarted in every
        // frame.
        SetImageActive(damageFxImage, true);
        damageFxElapsedTime = 0;
    }
    if (damageElapsedTime >= damageCountdown) {
        animatedDamage += damage;
        // Already in points a second, unlike healAnimationSpeed, which is multiplied by the
        // maximum at each step.
        damageAnimationSpeed = animationSpeed.Evaluate(animatedDamage / hpMax) * initialHpMax;
        damage = 0;
    } else {
        damageElapsedTime += deltaTime;
    }
}

void SoldierHealthBarBehaviour::StepDamageTrail(float deltaTime)
{
    if (animatedDamage <= 0) {
        return;
    }
    animatedDamage = AtLeastZero(animatedDamage - deltaTime * damageAnimationSpeed);
    if (animatedDamage == 0) {
        // The bar keeps the offset of its last shaken frame; the gauge goes back to its place.
        if (gaugeBehaviour) {
            gaugeBehaviour->Owner().transform.SetLocalPosition(gaugePosition);
        }
        SetImageActive(burstFxImage, false);
        SetImageActive(damageFxImage, false);
        bursted = false;
    }
    UpdateScaling();
}

void SoldierHealthBarBehaviour::PlaceImage(const Handle<Engine::Image>& image, float end, float& elapsedTime,
                                           float deltaTime)
{
    if (!IsImageActive(image)) {
        return;
    }
    // The image sits at the right end of its layer.
    Engine::RectTransform& place = image->GetRectTransform();
    // Measured from the middle of the bar: with a width of 200 and an end at 75 of 100, x is 200 *
    // (0.75 - 0.5) = 50.
    place.SetAnchoredPosition({size.x * (end / hpMax - 0.5f), place.AnchoredPosition().y});
    image->GetMaterial().SetFloat(ShaderModel::CUSTOM_TIME, elapsedTime);
    elapsedTime += deltaTime;
}

void SoldierHealthBarBehaviour::Shake(float deltaTime)
{
    if (!bursted) {
        return;
    }
    // Five units at the hit, none a second later.
    const float amplitude = AtLeastZero((1 - shakingElapsedTime) * 5);
    // Added to the stored resting place and not to the current one, so offsets don't pile up from
    // frame to frame.
    const Vector3 offset{0, std::sin(shakingElapsedTime * 1000) * amplitude, 0};
    GetTransform().SetLocalPosition(position + offset);
    if (gaugeBehaviour) {
        gaugeBehaviour->Owner().transform.SetLocalPosition(gaugePosition + offset);
    }
    shakingElapsedTime += deltaTime;
}

void SoldierHealthBarBehaviour::ScaleLayers()
{
    const float healed = hp + heal + animatedHeal;
    const float shielded = healed + shield + animatedShield;
    const float damaged = shielded + damage + animatedDamage;
    const std::pair<const Handle<Engine::RectTransform>*, float> layers[] = {
        {&healthBar, hp}, {&healBar, healed}, {&shieldBar, shielded}, {&damageBar, damaged}};
    for (const auto& [layer, end] : layers) {
        // The maximum is 0 until Init has run, and dividing by it would give a meaningless scale.
        if (*layer && hpMax > 0) {
            (*layer)->GetTransform().SetLocalScale({end / hpMax, 1, 1});
        }
    }
}

void SoldierHealthBarBehaviour::SetImageActive(const Handle<Engine::Image>& image, bool active)
{
    if (image) {
        image->Owner().SetActive(active);
    }
}

bool SoldierHealthBarBehaviour::IsImageActive(const Handle<Engine::Image>& image) const
{
    return image && image->Owner().IsActiveSelf();
}

} // namespace Halberd
