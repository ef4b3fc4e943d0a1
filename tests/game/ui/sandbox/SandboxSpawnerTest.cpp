/*
 * Runs the sandbox scene live and checks what its spawner, ring marker and scenario launcher do to
 * real soldiers. The fixture loads the scene and polls until the spawner can be used, so every
 * test starts from a scene with a working spawner handle. Tests then bring soldiers in through a
 * direct spawn, a snapshot or the launcher, and wait until assembly has finished before they touch
 * an agent. Since assembly, death and scenario trees take frames to play out, most checks follow a
 * bounded wait or a fixed run of frames.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/files/Files.h"
#include "base/json/Json.h"
#include "base/types/JsonReader.h"
#include "base/types/TypeRegistry.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/app/GameTypes.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/debug/SandboxModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/ui/sandbox/SandboxScenarioLauncherView.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnerView.h"
#include "game/ui/sandbox/StandaloneTargetPositionMarkerBehaviour.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"
#include "support/game/BuiltInAssets.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Halberd;

/// The sandbox's own entry scene, started as the program starts it, up to its spawner's first soldiers.
class SandboxSpawnerTest : public EngineTest
{
protected:
    SandboxSpawnerTest()
    {
        // The scene comes last because loading it draws on the registered types, the mounted
        // content and the built-in assets.
        RegisterGameTypes(Global<TypeRegistry>());
        MountGameContent();
        BuiltInAssets::Install();
        Global<Engine::Scenes>().LoadNow("Sandbox");
        // A fatal assertion cannot be used in a constructor, so a timeout here is recorded as a
        // failure and the test body still runs.
        EXPECT_TRUE(RunUntil([this] { return SpawnerReady(); }, 120));
        marker = Global<Engine::Scenes>().FindComponent<StandaloneTargetPositionMarkerBehaviour>();
    }

    // Doubles as the lookup that fills the spawner field: each poll searches again, and the last
    // one leaves the handle that the tests use. The null check comes first, so the template name
    // is read only once a spawner exists.
    bool SpawnerReady()
    {
        spawner = Global<Engine::Scenes>().FindComponent<StandaloneSoldierSpawnerView>();
        return spawner && !spawner->currentTemplate().empty() &&
               Global<Engine::Scenes>().FindObject("GroundTemplate") != nullptr;
    }

    // Scans the config by first name and returns the first match, or 0 when nobody has that name.
    // No failure is reported here, so a misspelt name shows up later, as a spawn that does not go
    // as expected.
    uint32_t SoldierId(std::string_view firstName) const
    {
        for (const Ref<SoldierConfig>& soldier : GameAccessor::GetModel<SoldiersConfigModel>()->soldiersById.Values()) {
            if (soldier->FirstName() == firstName) {
                return soldier->id;
            }
        }
        return 0;
    }

    /// The soldiers of the sandbox, in the order in which their assembly finished.
    static std::vector<StandaloneSoldierAgentCreationController*> Soldiers()
    {
        std::vector<StandaloneSoldierAgentCreationController*> ready;
        // Soldiers still being assembled are left out, so the size of the result tells a waiting
        // caller when a new one can be used.
        for (auto* soldier : Global<Engine::Scenes>().FindComponents<StandaloneSoldierAgentCreationController>()) {
            if (soldier->isReady()) {
                ready.push_back(soldier);
            }
        }
        return ready;
    }

    // Spawns one soldier and waits until exactly one more is ready: with one already there, it
    // waits for a count of 2. The count is taken before the request so that the newcomer cannot be
    // included in it. Overlapping spawns could step past the exact count, so make them one after
    // another. Assert the result, because callers go on to dereference the first soldier.
    testing::AssertionResult Spawn(std::string_view firstName, const std::string& team)
    {
        const size_t before = Soldiers().size();
        spawner->SpawnSoldier(SoldierId(firstName), team);
        return RunUntil([before] { return Soldiers().size() == before + 1; }, 30);
    }

    Handle<StandaloneSoldierSpawnerView> spawner;
    Handle<StandaloneTargetPositionMarkerBehaviour> marker;
};

TEST_F(SandboxSpawnerTest, TheRingIsOneClosedBandOfQuads)
{
    ASSERT_TRUE(marker);
    const Engine::Mesh& mesh = *marker->Owner().GetComponent<Engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(mesh.name, StandaloneTargetPositionMarkerBehaviour::MESH_NAME);
    ASSERT_EQ(mesh.Vertices().size(), 64u);
    ASSERT_EQ(mesh.Indices().size(), 192u);
    // Two vertices per step make 64 / 2 = 32 steps, and six indices per quad make 192 / 6 = 32
    // quads. The last quad joins the final pair, 62 and 63, back to the first, 0 and 1, which
    // closes the band.
    const std::vector<uint32_t> lastPair(mesh.Indices().end() - 6, mesh.Indices().end());
    EXPECT_EQ(lastPair, (std::vector<uint32_t>{62, 63, 0, 63, 1, 0}));
}

TEST_F(SandboxSpawnerTest, TheRingStepsThroughTheSoldiersInsideItThenGivesNoneAndStartsAgain)
{
    ASSERT_TRUE(Spawn("Brannock", "Blue"));
    ASSERT_TRUE(Spawn("Picket", "Red"));
    RunFrames(3);
    const std::vector<StandaloneSoldierAgentCreationController*> soldiers = Soldiers();
    ASSERT_EQ(soldiers.size(), 2u);
    std::vector<Quillon::Agent*> given;
    // Two soldiers need four presses to show a full cycle: first, second, none, then the first
    // again.
    for (int press = 0; press < 4; ++press) {
        given.push_back(marker->GetNextAgent());
    }
    EXPECT_EQ(given,
              (std::vector<Quillon::Agent*>{soldiers[0]->agent(), soldiers[1]->agent(), nullptr, soldiers[0]->agent()}))
        << "each soldier once, despite the colliders that the sandbox swapped for its box at the spawn";
    EXPECT_EQ(soldiers[0]->agent()->teamName, "Blue");
    EXPECT_EQ(soldiers[1]->agent()->teamName, "Red");
}

TEST_F(SandboxSpawnerTest, TheResurrectButtonOnlySaysThatResurrectionIsUnavailable)
{
    ASSERT_TRUE(Spawn("Picket", "Red"));
    StandaloneSoldierAgentCreationController& picket = *Soldiers().front();
    Engine::SceneObject& commands = *spawner->Owner().Find("Soldier/Commands");
    const auto button = [&commands](std::string_view name) -> Engine::Button& {
        return *commands.Find(name)->GetComponent<Engine::Button>();
    };
    // The click selects the soldier, and the state of the button depends on who is selected.
    picket.onClick().Execute(picket.agentId());
    EXPECT_FALSE(button("Resurrect").IsInteractable()) << "he lives";
    picket.healthModule()->SetHealth(0);
    RunSeconds(3);
    ASSERT_TRUE(picket.archetypeModule()->HasTag(TagHelper::KILLED));
    EXPECT_TRUE(button("Resurrect").IsInteractable()) << "the selected soldier lies killed";

    button("Resurrect").clicked.Raise();
    // Taking the count also uses up the logged entries, which is why the second press below
    // expects 1 again and not 2.
    EXPECT_EQ(console.Take(StandaloneSoldierSpawnerView::RESURRECT_WARNING), 1);
    // Raising the model's own command locks the spawner without running a scenario. The matching
    // stop command below releases it again.
    GetTesselModel<SandboxModel>(spawner.Get())->scenarioStarted().Execute();
    ASSERT_TRUE(spawner->isLocked());
    button("Resurrect").clicked.Raise();
    EXPECT_EQ(console.Take(StandaloneSoldierSpawnerView::RESURRECT_WARNING), 1) << "locked or not";
    GetTesselModel<SandboxModel>(spawner.Get())->scenarioStopped().Execute();

    // Leaves time for a late revival to show, then looks for it in the tag, the health and the
    // collider.
    RunSeconds(3);
    EXPECT_TRUE(picket.archetypeModule()->HasTag(TagHelper::KILLED)) << "he stays down";
    EXPECT_FALSE(picket.healthModule()->IsAlive());
    EXPECT_FALSE(picket.soldierCollider->IsEnabled());
}

TEST_F(SandboxSpawnerTest, AnImmortalSoldierWhoseHitPointsRunOutLivesOnAtFullHealthAndCanBeTapped)
{
    ASSERT_TRUE(Spawn("Picket", "Red"));
    StandaloneSoldierAgentCreationController& picket = *Soldiers().front();
    picket.onClick().Execute(picket.agentId());
    // Immortality has to be set before the health drops to zero, otherwise he would die as in the
    // test above.
    picket.SetImmortal(true);
    picket.healthModule()->SetHealth(0);
    RunSeconds(2);
    EXPECT_FALSE(picket.archetypeModule()->HasTag(TagHelper::KILLED));
    EXPECT_TRUE(picket.healthModule()->IsAlive());
    EXPECT_GT(picket.healthModule()->HealthRatio(), 0.99f);
    EXPECT_TRUE(picket.soldierCollider->IsEnabled());
}

TEST_F(SandboxSpawnerTest, ACompositionWhoseTemplateHasNoSceneSpawnsItsSoldiersAtOnce)
{
    // Doubled braces are literal ones to the formatter, and the single pair takes the soldier's
    // id. Each array holds one entry, for the one soldier. His position pair is x and z, so [-2.0,
    // 1.5] must put him at x = -2 and z = 1.5.
    const std::string text = fmt::format(R"({{"arena": "Harbor", "template": "Template_Nowhere",
        "soldierIds": [{}], "soldierTeams": ["Red"], "soldierPositions": [[-2.0, 1.5]], "soldierCoverIds": [-1],
        "soldierImmortalState": [true], "soldierFiringState": [false], "soldierTargetIndexes": [-1],
        "soldierStrafState": [false]}})",
                                         SoldierId("Picket"));
    spawner->ReadSnapshot(text);
    ASSERT_TRUE(RunUntil([] { return Soldiers().size() == 1; }, 30)) << "it does not wait for the missing scene";
    const StandaloneSoldierAgentCreationController& picket = *Soldiers().front();
    EXPECT_EQ(picket.agent()->teamName, "Red");
    EXPECT_TRUE(picket.immortal());
    const Vector3 position = picket.Owner().transform.Position();
    EXPECT_NEAR(position.x, -2.0f, 0.01f);
    EXPECT_NEAR(position.z, 1.5f, 0.01f);
    EXPECT_EQ(spawner->currentTemplate(), "Template_Sandbox") << "the loaded template stays";
}

TEST_F(SandboxSpawnerTest, ALaunchedScenarioLocksTheSpawnerUntilItsTreeEnds)
{
    // The search has to include inactive objects, as the launcher is switched on only further
    // down, after its tree path has been written into it.
    auto* launcher = Global<Engine::Scenes>().FindComponent<SandboxScenarioLauncherView>(Engine::Inactive::INCLUDE);
    ASSERT_TRUE(launcher);
    // The deployment's walk fails at once here: the source soldier has no grid spot to walk to.
    JsonReader().Read(*launcher, Json::Parse(R"({"btPath": "Archetype/Trees/Soldier/Deploy"})"));
    launcher->Owner().SetActive(true);
    ASSERT_TRUE(RunUntil([] { return Soldiers().size() == 1; }, 30)) << "the source soldier";
    RunFrames(2);

    launcher->Launch();
    // One frame is enough to see the lock. Since the tree fails early, a longer run could miss the
    // locked state altogether.
    RunFrames(1);
    EXPECT_TRUE(spawner->isLocked()) << "the launch announces the scenario";
    EXPECT_TRUE(RunUntil([this] { return !spawner->isLocked(); }, 10)) << "and the end of its failed tree unlocks it";
}

} // namespace
} // namespace Testing
