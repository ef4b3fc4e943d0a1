#pragma once

#include "base/tasks/Task.h"
#include "game/data/session/SoldierUpgradeType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class PlayerSessionModel;

/// The upgrade effect in the soldier's 3D scene: smoke for a level or gear grade, and for a rank-up lines, a glowing
/// background and a pulse of fog that closes in and slowly opens again. A forced end takes it all away at once.
class SoldierUpgrade3DView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierUpgrade3DView, VantorComplientView);

public:
    static constexpr float RANKUP_DELAY = 0.3f;

    static void Describe(TypeBuilder<SoldierUpgrade3DView>& type);

    void OnCeremonyStarted(SoldierUpgradeType type, bool forced);
    void OnCeremonyEnded(SoldierUpgradeType type, bool forced);
    void EndUpgradeSequence(int) { _isInDelay = false; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void StartUpgradeSequence(bool smokeOnly);
    Task<> DelayedUpgradeSequence(bool smokeOnly);
    void StartParticles(bool smokeOnly);
    void ForceEndUpgradeSequence(SoldierUpgradeType type);
    void UpdateFog();
    static void StopWhenDone(SceneObject& particles);

    Handle<SceneObject> _linesParticle;
    Handle<SceneObject> _backgroundParticle;
    Handle<SceneObject> _smokeParticle;

    // Fog distances in metres, durations in seconds.
    float _fogStartDist = 4.5f;
    float _fogEndDist = 6;
    float _fogFadeInDuration = 0.3f;
    float _fogFadeOutDuration = 4;

    float _fogOriginalStartDist = 0;
    float _fogOriginalEndDist = 0;
    float _fogStartingTime = 0;
    bool _isInDelay = false;
    bool _isStarting = false;
    bool _isEnding = false;
    bool _fogEnded = true;
    Handle<Routine> _delayedStart;

    Handle<PlayerSessionModel> _playerSessionModel;
};

} // namespace Halberd
