#pragma once

#include "game/battle/states/ABattleState.h"
#include "game/battle/states/BossEntryWatch.h"

namespace Quillon {
class ArchetypeModule;
}

namespace Tessel {
class Timer;
}

namespace Halberd {

class ArenaModel;
class BattleCinematicModel;
class BattleCinematicService;
class BattleDeployService;
class SoldiersConfigModel;

/// Plays the arena's intro cinematic on the first wave, and keeps the enemy hidden until it ends or is skipped.
class CinematicBattleState final : public ABattleState
{
    DECLARE_TYPE(CinematicBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::CINEMATIC; }

private:
    void Initialize() override;
    void OnBind() override;
    void OnStart() override;
    bool IsCompleted() override;
    void OnUnbind() override;
    void OnDispose() override;
    BattleTransition GetTransition() override;

    /// The fade into the battle begins that long before the cinematic's end.
    void StartFadeTimer();
    void OnFadeTimerStopped(Tessel::Timer& stopped);
    void BattleCinematicSkiped();
    void IntroCinematicEnded();
    void ShowSoldiers();

    Handle<BattleCinematicService> battleCinematicService;
    Handle<BattleCinematicModel> battleCinematicModel;
    Handle<ArenaModel> arenaModel;
    Ref<Tessel::Timer> fadeTimer;
    float cinematicDuration = 0;
    float fadeInDuration = 0;
    bool isArenaCinematicDone = false;
};

/// The soldiers of both teams run to their covers while the player watches. A boss that starts to deploy gets its
/// entry cinematic; giving up ends the battle here.
class IntroBattleState final : public ABattleState
{
    DECLARE_TYPE(IntroBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::INTRO; }

private:
    void Initialize() override;
    void OnBind() override;
    void OnUnbind() override;
    void OnStart() override;
    bool IsCompleted() override;
    void OnCompleted() override;
    BattleTransition GetTransition() override;

    /// A give-up or an early exit must not leave counts for the next battle.
    void OnDispose() override;

    void OnAgentIdle(Quillon::ArchetypeModule& archetype);
    void OnBattleGaveUp();
    void UnbindSoldiers();

    Handle<BattleDeployService> battleDeployService;
    Handle<SoldiersConfigModel> soldiersConfigModel;
    Handle<BattleCinematicService> battleCinematicService;

    /// The soldiers that still have a handler bound, to be freed of it when the state ends.
    std::vector<Handle<Quillon::ArchetypeModule>> _watched;
    const Ref<BossEntryWatch> bossEntryWatch = New<BossEntryWatch>();
    int numberOfSoldiersIdle = 0;
    bool hasGaveUp = false;
};

} // namespace Halberd
