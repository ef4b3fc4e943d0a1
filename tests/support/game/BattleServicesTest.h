#pragma once

#include "ai/runtime/world/Environment.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Testing {

/// A battle's world on layer 0 with the game's configuration, services and context, as the battle's scene makes it:
/// the teams, the jobs and the room "Arena" with a floor. The soldiers that a test picks get bodies and weapons made
/// from the assembly's test templates, under the paths that their configuration names.
class BattleServicesTest : public GameTest
{
protected:
    /// Without test bodies, the soldiers are made from the game's own files.
    explicit BattleServicesTest(bool withTestBodies = true);
    ~BattleServicesTest() override;

    /// Every soldier of the configuration gets a body, weapons and animation overrides.
    void MountEveryBody();

    /// The campaign's first mission, chosen as the deployment would: its waves bring the enemies.
    static void ChooseFirstMission();

    /// The player picks the soldier, by the name that the tables use.
    void Pick(std::string_view name);

    /// Spawns the wave and runs until a team's spawn is announced.
    testing::AssertionResult SpawnWave();

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    ScratchContent content;
    std::vector<std::string> completedTeams;
};

} // namespace Testing
