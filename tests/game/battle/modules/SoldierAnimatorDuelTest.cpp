/*
 * Pits two soldiers against each other on the sample game's animator controller and counts what
 * their weapons do. Spawn equips a soldier and binds its weapon's events to counters kept per
 * name, the test sets each as the other's target, and the tick loop runs until one dies or the
 * limit is reached.
 */
#include "ai/runtime/animation/AnimationModule.h"
#include "base/math/Random.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "support/engine/TestContent.h"
#include "support/game/BattleAgentTest.h"

namespace Halberd {
namespace {

using Quillon::Agent;

/// Soldiers of the sample game on the game's own animator, whose recoil and reload states the weapon waits on.
class SoldierAnimatorDuelTest : public Testing::BattleAgentTest
{
protected:
    SoldierAnimatorDuelTest() { Testing::MountGameContent(); }

    Ref<Agent> Spawn(std::string_view name, std::string_view team, Vector3 position)
    {
        const Ref<Agent> soldier = SpawnSoldier({.name = name, .team = team, .position = position});
        // The controller is replaced right after spawning, before the first tick, so that the
        // whole fight runs on the game's states.
        soldier->GetModule<Quillon::AnimationModule>()->GetAnimator(0)->SetController(
            Engine::Resources::Require<Engine::AnimatorController>("Animations/Soldier/Soldier"));
        KillAtZeroHealth(*soldier);
        const auto weapon = soldier->GetModule<WeaponModule>();
        weapon->shot.Bind({weapon.Get(), [this, name](WeaponModule&) { shots[std::string(name)]++; }});
        weapon->stateChanged.Bind({weapon.Get(), [this, name](WeaponModule& changed) {
                                       // The comparison adds 1 on a change to RELOADING and 0 on
                                       // other changes, so the counter holds reloads begun.
                                       reloads[std::string(name)] += changed.State() == WeaponState::RELOADING;
                                   }});
        return soldier;
    }

    static bool Alive(const Agent& soldier) { return soldier.GetModule<HealthModule>()->IsAlive(); }

    std::map<std::string, int> shots;
    std::map<std::string, int> reloads;
};

TEST_F(SoldierAnimatorDuelTest, BurstsAndReloadsRunOnTheGamesAnimatorUntilOneFalls)
{
    // A fixed seed starts the shared generator from the same state on each run.
    Global<Random>().Seed(1);
    const Ref<Agent> haddad = Spawn("Haddad", "Blue", {5, 0, 0});
    const Ref<Agent> kowal = Spawn("Kowal", "Red", {-5, 0, 0});
    haddad->GetModule<TargetModule>()->SetTargetAgent(kowal.Get());
    kowal->GetModule<TargetModule>()->SetTargetAgent(haddad.Get());
    // The limit keeps a stalled fight from looping forever; if both still stand then, the check
    // below fails, as it does if both fall.
    for (int tick = 0; tick < 1500 && Alive(*haddad) && Alive(*kowal); ++tick) {
        Tick();
    }

    EXPECT_NE(Alive(*haddad), Alive(*kowal));
    // The shotgun holds six shells, one a burst: it has fired bursts and reloaded between them.
    const int magazine = kowal->GetModule<WeaponModule>()->Config()->magazineSize;
    // More shots than one magazine holds are possible only after a reload.
    EXPECT_GT(shots["Kowal"], magazine);
    EXPECT_GE(reloads["Kowal"], 1);
    EXPECT_GT(shots["Haddad"], 1);
}

} // namespace
} // namespace Halberd
