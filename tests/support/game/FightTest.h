#pragma once

#include "ai/runtime/agents/Agent.h"
#include "framework/tessel/AbstractContext.h"
#include "support/game/AnotherRun.h"
#include "support/game/BattleAgentTest.h"

namespace Halberd {
class SoldierPostAgentCreationController;
}

namespace Testing {

/// The part of a battle's context that fights use: the battle model with its extra lives, the battle's log and the
/// pool of deployed agents.
class FightContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(FightContext, AbstractContext);

    void Bind() override;
};

/// Soldiers of the sample game as the battle makes them, from the game's own bodies, weapons and archetypes, on the
/// game's animator, with every node and watcher of the game. The world has the battle's three jobs, the models of the
/// teams' mana, of the battle, of its log and of the deployed agents. The battle's services are left out: a test
/// places each soldier on a slot of the grid and starts the fight itself.
class FightTest : public BattleAgentTest, public AnotherRun
{
protected:
    FightTest();
    ~FightTest() override;

    /// A new world for the next fight, with the battle's jobs, and no soldiers.
    void RestartFight();

    /// Assembles the soldier from the game's own files, runs frames until it is complete and gives it its slot of the
    /// grid.
    Quillon::Agent& Enlist(SoldierSetup setup);

    /// The battle is fought on this grid of the sample game, whose slots give their bonuses.
    void UseGrid(const std::string& gridId);

    /// A cover for the soldier's slot of the grid, facing `forward`, given to it as the deployer does: in its
    /// blackboard, with the tag "DEPLOY".
    Ref<Quillon::SmartObject> DeployTo(Quillon::Agent& soldier, Vector3 spot, Vector3 forward, int row, int line);

    /// As the battle does when the fight begins: every living soldier wakes and is tagged "BATTLE_RUNNING".
    void StartFight();

    /// Holds or frees every soldier's fire, as a part of the game that is not under test would.
    void HoldFire(bool isHeld);

    static bool IsAlive(const Quillon::Agent& soldier);

    std::vector<Ref<Quillon::Agent>> soldiers;

private:
    void AddJobs();

    Ref<FightContext> _context;
};

} // namespace Testing
