#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/flow/pause/IBattlePause.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Quillon {
class Environment;
}

namespace Halberd {

class BattleModel;

/// Pauses and resumes the running battle. Every caller of PauseBattle holds a pause source until it calls
/// ResumeBattle: the first source freezes the AI world's clock, and the battle runs again only when the last one is
/// released. A pause may carry a duration, after which it releases itself. The service also sets the battle's speed
/// and keeps the screen awake during battles.
class BattlePauseService final : public VantorComplientService, public IBattlePause
{
    DECLARE_TYPE(BattlePauseService, VantorComplientService);

public:
    void PauseBattle(float duration = 0) override;
    void ResumeBattle() override;
    void UserPauseBattle() override;
    void UserResumeBattle();

    /// Resumes at once, whatever the sources, when the battle is paused.
    void ForceResumeBattle();

    /// Ends the oldest timed pause early, releasing its source.
    void ResumeBattleTimedPause();

    /// The battle's speed factor; nothing without a world.
    void ChangeTimeScale(float timeScale);

    int PauseSourceCount() const { return _pauseSourceCount; }

    int Generation() const override { return _generation; }
    bool HasTimedPause() const { return !_timedPausesLeft.empty(); }

    /// Raised when the player pauses or resumes, before the pause changes.
    Signal<> battlePausedByUser;
    Signal<> battleResumedByUser;

private:
    void Update() override;
    void Destroy() override;
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;
    void OnEnvironmentAdded(int layerId);
    void OnEnvironmentRemoved(int layerId);
    void OnBattleStateChanged(BattleStateType state);
    void OnGaveUp();
    void ClearTimedPauses();

    Handle<Quillon::Environment> _environment;
    Handle<BattleModel> _battleModel;
    int _pauseSourceCount = 0;
    int _generation = 0;

    /// Seconds left to each timed source, oldest first. They run down only while every source held is timed.
    std::vector<float> _timedPausesLeft;
};

} // namespace Halberd
