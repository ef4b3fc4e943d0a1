/*
 * Adapts an effect to a quality level by hiding listed objects and scaling particle systems. A
 * level becomes a position from 0 to 1, and that becomes a particle factor through the low, medium
 * and maximum values of particlePercent. SetFxSettings applies both parts and then remembers the
 * factor, because the next scaling is relative to it. OnStart must set the starting factor before
 * the first call.
 */
#include "game/ui/settings/FxSettingsView.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Halberd {

namespace {

constexpr int MEDIUM_QUALITY = 2;
/// The levels above medium up to the one that gives the maximum factor.
constexpr float HIGH_QUALITY_STEPS = 3;

/// What the scaled value becomes, in single precision as the effects were tuned.
float Scaled(float value, float goal, float current)
{
    // Going from factor 1 to 0.25 turns 100 into 25; going on from 0.25 to 3 turns that 25 into
    // 300.
    return (value * goal) / current;
}

} // namespace

void FxSettingsView::Describe(TypeBuilder<FxSettingsView>& type)
{
    type.Field("editorQuality", &Self::editorQuality);
    type.Field("currentQuality", &Self::currentQuality);
    type.Field("keepSingleMaxParticle", &Self::keepSingleMaxParticle);
    type.Field("ignoreChildren", &Self::ignoreChildren);
    type.Field("ignoredSceneObjects", &Self::ignoredSceneObjects);
    type.Field("disableSceneObjectsOnLow", &Self::disableSceneObjectsOnLow);
    type.Field("disableSceneObjectsOnMedium", &Self::disableSceneObjectsOnMedium);
    type.Field("disableSceneObjectsOnMax", &Self::disableSceneObjectsOnMax);
    type.Field("particlePercent", &Self::particlePercent);
}

float FxSettingsView::GetQualityLerped(int quality)
{
    if (quality > MEDIUM_QUALITY) {
        // The step count is a float, which keeps this from being an integer division. Level 3
        // gives a share of 1/3 and so about 0.67; levels past 5 stay at 1.
        const float share = std::clamp((quality - MEDIUM_QUALITY) / HIGH_QUALITY_STEPS, 0.0f, 1.0f);
        return Math::Lerp(0.5f, 1.0f, share);
    }
    // Level 1 gives a share of 0.5 and so 0.25; levels below 0 stay at 0.
    return Math::Lerp(0.0f, 0.5f, std::clamp(quality * 0.5f, 0.0f, 1.0f));
}

/// Above the middle the factor is not clamped, so that a level past the maximum keeps growing.
float FxSettingsView::GetSliderQuality(Vector3 percents, float quality)
{
    if (quality <= 0.5f) {
        // With the default percents, a quality of 0.25 gives 0.625, halfway between 0.25 and 1.
        return Math::Lerp(percents.x, percents.y, std::clamp(2 * quality, 0.0f, 1.0f));
    }
    const float share = 2 * (quality - 0.5f);
    return percents.y + (percents.z - percents.y) * share;
}

/// Effects are authored for the medium level, so that is where the scaling starts from.
void FxSettingsView::OnStart()
{
    currentQuality = MEDIUM_QUALITY;
    // With the default percents this is 1, the medium value.
    _currentParticlePercent = GetSliderQuality(particlePercent, GetQualityLerped(MEDIUM_QUALITY));
    SetFxSettings(Global<QualitySettings>().Level());
}

void FxSettingsView::SetFxSettings(int goalQuality)
{
    const float normalizedQuality = GetQualityLerped(goalQuality);
    const float percent = GetSliderQuality(particlePercent, normalizedQuality);
    HandleDisabling(goalQuality);
    // Must run before the factor is stored below, since the scaling divides by the old one.
    HandleParticle(normalizedQuality, percent);
    _currentParticlePercent = percent;
    currentQuality = goalQuality;
}

void FxSettingsView::HandleDisabling(int quality)
{
    // Everything is shown first, so objects hidden for an earlier level come back, and an object
    // on several lists still ends up hidden if the current level's list names it.
    SetActiveSceneObjects(disableSceneObjectsOnLow, true);
    SetActiveSceneObjects(disableSceneObjectsOnMedium, true);
    SetActiveSceneObjects(disableSceneObjectsOnMax, true);
    if (quality <= 1) {
        SetActiveSceneObjects(disableSceneObjectsOnLow, false);
    } else if (quality == MEDIUM_QUALITY) {
        SetActiveSceneObjects(disableSceneObjectsOnMedium, false);
    } else {
        SetActiveSceneObjects(disableSceneObjectsOnMax, false);
    }
}

void FxSettingsView::HandleParticle(float normalizedQuality, float percent)
{
    const std::vector<ParticleSystem*> systems =
        ignoreChildren ? Owner().GetComponents<ParticleSystem>()
                       : Owner().GetComponentsInChildren<ParticleSystem>(Inactive::INCLUDE);
    for (ParticleSystem* system : systems) {
        const Handle<SceneObject> object = &system->Owner();
        // An ignored system keeps its collision as well as its amounts.
        if (Contains(ignoredSceneObjects, object)) {
            continue;
        }
        SetParticleAmout(*system, percent);
        DisableCollision(*system, normalizedQuality);
    }
}

void FxSettingsView::SetActiveSceneObjects(const std::vector<Handle<SceneObject>>& objects, bool isActive)
{
    for (const Handle<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(isActive);
        }
    }
}

void FxSettingsView::SetParticleAmout(ParticleSystem& system, float goalMult) const
{
    const float current = _currentParticlePercent;
    // Returns before the rates and bursts, so a single-particle system keeps its whole emission.
    if (system.maxParticles == 1 && keepSingleMaxParticle) {
        return;
    }
    // Rounding up keeps at least one particle wherever there was one: 10 at a quarter is 2.5 and
    // becomes 3.
    system.maxParticles =
        static_cast<int>(std::ceil(Scaled(static_cast<float>(system.maxParticles), goalMult, current)));
    system.emission.rateOverTime = Scaled(system.emission.rateOverTime, goalMult, current);
    system.emission.rateOverDistance = Scaled(system.emission.rateOverDistance, goalMult, current);

    // A burst's count is held in sixteen bits.
    constexpr float MAX_BURST_COUNT = std::numeric_limits<uint16_t>::max();
    for (ParticleBurst& burst : system.emission.bursts) {
        // Bursts round down instead, so 10 at a quarter becomes 2 and 3 becomes 0.
        const float count = std::trunc(Scaled(burst.count.max, goalMult, current));
        burst.count.max = std::clamp(count, 0.0f, MAX_BURST_COUNT);
    }
}

/// Nothing turns a collision back on.
void FxSettingsView::DisableCollision(ParticleSystem& system, float normalizedQuality)
{
    // Holds for levels 0 and 1, which give 0 and 0.25; level 2 gives exactly 0.5 and keeps its
    // collision.
    if (normalizedQuality < 0.5f) {
        // Changes a local copy, which takes effect only once it is set back.
        ParticleCollision collision = system.Collision();
        collision.isEnabled = false;
        system.SetCollision(std::move(collision));
    }
}

} // namespace Halberd
