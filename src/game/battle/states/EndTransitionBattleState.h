#pragma once

#include "game/battle/states/ABattleState.h"
#include "game/battle/states/BossEntryWatch.h"

namespace Engine {
class SceneObject;
}

namespace Quillon {
class AnimationModule;
class ArchetypeModule;
} // namespace Quillon

namespace Halberd {

class BattleCinematicService;
class BattleDeployService;
class ConstantsConfigModel;
class SoldierAgent;
class SoldiersConfigModel;

/// Stages the arrival of a later wave: each living enemy comes down a rope, then all deploy to their covers; once every
/// enemy sent to cover is idle or dead, a short delay runs and the fight resumes. A give-up ends the battle here.
class EndTransitionBattleState final : public ABattleState
{
    DECLARE_TYPE(EndTransitionBattleState, ABattleState);

public:
    static constexpr char TIMER_NAME[] = "EndTransitionBattleState";

    BattleStateType Id() const override { return BattleStateType::END_TRANSITION; }

private:
    void Initialize() override;

    /// Makes the shooting delay's timer, which is not started yet.
    void OnEnvironmentAdded(int layerId) override;
    void OnBind() override;
    void OnUnbind() override;
    void OnStart() override;
    bool IsCompleted() override { return hasGaveUp || maxTransitionTimeElapsed; }
    BattleTransition GetTransition() override;

    /// Nothing that a wave counted may reach the next one.
    void OnDispose() override;

    void PlayIntro(SoldierAgent& soldier);
    void OnIntroStarted(Quillon::AnimationModule& animation, int layer, const std::string& state);
    void OnIntroEnded(Quillon::AnimationModule& animation, int layer, const std::string& state);
    void OnIntroCanceled(Quillon::AnimationModule& animation, int layer, const std::string& state);
    void UnbindIntro(Quillon::AnimationModule& animation);

    /// Once the last intro has ended, the enemies deploy. `animation` is empty when no enemy played one.
    void IntroEnd(Quillon::AnimationModule* animation);
    void WatchDeployment(SoldierAgent& soldier, bool isBoss);

    /// An enemy held by a status that outranks its deployment does not deploy, and does not hold up the wave.
    void DropOutrankedDeployments();

    void AgentDeadOrIdle(Quillon::ArchetypeModule& archetype);
    void OnAgentIdle(Quillon::ArchetypeModule& archetype) { AgentDeadOrIdle(archetype); }
    void OnAgentDie(Quillon::ArchetypeModule& archetype) { AgentDeadOrIdle(archetype); }
    void OnDeployInterupt(Quillon::ArchetypeModule& archetype);
    void OnDeployTankInterupt(Quillon::ArchetypeModule& archetype) { AgentDeadOrIdle(archetype); }
    void UnbindDeployment(Quillon::ArchetypeModule& archetype);
    void StartShootingDelay();

    void OnTransitionDurationElapsed(Quillon::Timer& stopped) { maxTransitionTimeElapsed = true; }
    void OnBattleGaveUp();

    Handle<SoldiersConfigModel> soldiersConfigModel;
    Handle<BattleDeployService> battleDeployService;
    Handle<BattleCinematicService> battleCinematicService;
    Handle<ConstantsConfigModel> constantModel;
    bool maxTransitionTimeElapsed = false;
    int numberOfSoldierPlayingIntro = 0;
    int numberOfRedSoldierIdles = 0;
    std::vector<Handle<Engine::SceneObject>> ropes;
    bool hasGaveUp = false;

    /// Whoever still has a handler of this state bound, to be let go of when the state ends.
    std::vector<Handle<Quillon::AnimationModule>> _playingIntro;
    std::vector<Handle<Quillon::ArchetypeModule>> _deploying;
    const Ref<BossEntryWatch> bossEntryWatch = New<BossEntryWatch>();
};

} // namespace Halberd
