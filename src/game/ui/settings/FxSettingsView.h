#pragma once

#include "framework/tessel/AbstractView.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Halberd {

/// Sits on an effect authored for the medium quality, and when the effect starts scales its particle systems to the
/// engine's quality level and hides the objects listed for that level. A later change of the level leaves existing
/// effects as they are.
class FxSettingsView final : public Tessel::AbstractView
{
    DECLARE_TYPE(FxSettingsView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<FxSettingsView>& type);

    /// From 0 at level 0, through 0.5 at level 2, to 1 at level 5.
    static float GetQualityLerped(int quality);
    /// The factor of `percents` (low, medium, maximum) at a lerped quality.
    static float GetSliderQuality(Vector3 percents, float quality);

    void SetFxSettings(int goalQuality);

    int CurrentQuality() const { return currentQuality; }

    /// The level assumed while the effect is edited; it plays no part at run time.
    int editorQuality = 2;
    int currentQuality = 2;
    /// Leaves alone the systems whose maximum is exactly one particle.
    bool keepSingleMaxParticle = true;
    /// Only the systems of the component's own object.
    bool ignoreChildren = false;
    std::vector<Handle<SceneObject>> ignoredSceneObjects;
    /// Hidden at levels 0 and 1.
    std::vector<Handle<SceneObject>> disableSceneObjectsOnLow;
    /// Hidden at level 2.
    std::vector<Handle<SceneObject>> disableSceneObjectsOnMedium;
    /// Hidden at levels 3 and above.
    std::vector<Handle<SceneObject>> disableSceneObjectsOnMax;
    /// The amount of particles at low (x), medium (y) and maximum (z) quality.
    Vector3 particlePercent = {0.25f, 1.0f, 3.0f};

private:
    void OnStart() override;

    void HandleDisabling(int quality);
    void HandleParticle(float normalizedQuality, float percent);
    static void SetActiveSceneObjects(const std::vector<Handle<SceneObject>>& objects, bool isActive);
    void SetParticleAmout(ParticleSystem& system, float goalMult) const;
    static void DisableCollision(ParticleSystem& system, float normalizedQuality);

    /// The factor that the particle systems are scaled to now.
    float _currentParticlePercent = 0;
};

} // namespace Halberd
