/*
 * Loads small scenes written as text and checks the agents, worlds and assemblers their components
 * produce. Load registers the two assembler types, adds the AI resources, mounts the scene with a
 * soldier template and runs some frames, so each test starts from a scene already under way.
 * Results are read from the world, from the scene's components and from console lines, which
 * Outfitter writes for the tests to count.
 */
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/controllers/PostAgentCreationController.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/modules/Body.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/types/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "support/ai/WorldTest.h"
#include "support/engine/TestContent.h"

namespace Quillon {
namespace {

class Outfitter final : public PostAgentCreationController
{
    DECLARE_TYPE(Outfitter, PostAgentCreationController);

    void PostInitialization(Agent& agent) override { Console::Log("Outfitted for " + agent.teamName); }
};

/// Counts the frames in which it was given its agent.
class Tracker final : public PostAgentCreationController
{
    DECLARE_TYPE(Tracker, PostAgentCreationController);

public:
    int frames = 0;

private:
    void UpdateAgent(Agent&) override { ++frames; }
};

class SceneControllersTest : public WorldTest
{
protected:
    // Scenes that spawn no soldiers can leave the template at its default, which adds no
    // component.
    void Load(const std::string& scene, const std::string& soldier = "layer: 0")
    {
        // The scene text refers to these types by name, so they are registered before it is
        // loaded.
        Global<TypeRegistry>().Add<Outfitter>();
        Global<TypeRegistry>().Add<Tracker>();
        AddResources({{"Idle.json", TreeFile("Idle", R"({"sequence": []})")},
                      {"Watch.json", R"({"name": "Watch", "nodes": [{"id": 1, "action": "None"}], "bounds": []})"},
                      {"Guard.json", R"({"name": "Guard", "rules": [], "additive": [], "watchers": [], "symbols": [],
                                         "brain": {"bt": [], "fsm": []}})"}});
        _content.seesEngineContent = false;
        _content.Mount({{"Field.scene.yaml", scene}, {"Soldier.template.yaml", soldier}});
        Global<Scenes>().LoadNow("Field");
        RunFrames();
    }

    static std::string ModulesOf(const Agent& agent)
    {
        std::string names;
        for (const Ref<AbstractModule>& module : agent.Modules()) {
            const std::string& name = module->GetType().Name();
            // Cuts the suffix, so "BehaviourModule" becomes "Behaviour". For a name without it
            // rfind returns npos, and substr then keeps the whole name.
            names += name.substr(0, name.rfind("Module")) + " ";
        }
        return names;
    }

private:
    Testing::ScratchContent _content;
};

TEST_F(SceneControllersTest, AnAgentGetsItsModulesInTheirFixedOrder)
{
    Load(R"(
/Bare:
  AgentController: {agentKey: Bare}
/Full:
  AgentController:
    agentKey: Full
    modules: [Contact, FSM, Behaviour, Physics, Activation, Navigation, Vision, Blackboard, Audition, Locomotion, Body,
              SmartObject, Animation]
    behaviour: {bt: ["", Idle], key: [none, idle], launchAtStart: [true, false]}
    fsm: {fsm: [Watch], key: [watch], launchAtStart: [false]}
    blackboardData: {rawList: [{key: dmg, typeId: FLOAT, SingleValue: 4}]}
/Ruled:
  AgentController: {agentKey: Ruled, modules: [Behaviour, FSM, Archetype], tagCard: {archetype: Guard}}
/Lost:
  AgentController: {environmentLayerId: 9}
)");
    // Four controllers are loaded, but Lost asks for layer 9 and so does not count in this world.
    EXPECT_EQ(world->NumAgents(), 3);
    EXPECT_EQ(ModulesOf(*world->GetAgentByTag("Bare")), "");
    // With an archetype, Fsm comes ahead of Behaviour, the reverse of the order in Full.
    EXPECT_EQ(ModulesOf(*world->GetAgentByTag("Ruled")), "Fsm Behaviour Archetype ");

    const Agent& full = *world->GetAgentByTag("Full");
    // The scene lists Contact first and Body near the end, so this order cannot come from the
    // list. Contact shows up under the name Touch.
    EXPECT_EQ(ModulesOf(full), "Body Locomotion Audition Blackboard Vision Animation Navigation Activation Physics "
                               "SmartObject Behaviour Fsm Touch ");
    // The entry with an empty tree name is left out together with its key "none", and "idle" stays
    // paired with its own tree.
    EXPECT_EQ(full.GetModule<BehaviourModule>()->TreeIds(), std::vector<std::string>{"idle"});
    EXPECT_EQ(full.GetModule<BlackboardModule>()->data->Get<float>("dmg"), 4.0f);

    // Destroying the scene object takes the agent out of the world within two ticks.
    full.actor->sceneObject->Destroy();
    Tick(2);
    EXPECT_EQ(world->NumAgents(), 2);
}

TEST_F(SceneControllersTest, AWorldLivesWithItsComponentAndAssemblersRunOnceInEitherOrder)
{
    Load(R"(
/World:
  layer: 4
  EnvironmentController: {teams: [Green, Gold], jobs: [Medic], frequency: 10}
/Early:
  Outfitter:
  AgentController: {environmentLayerId: 4, teamIndex: 2, jobIndex: 1}
/Late:
  AgentController: {environmentLayerId: 4, teamIndex: 1, jobIndex: 2}
  Outfitter:
)");
    const Ref<Environment> made = EnvironmentManager::Instance().GetEnvironment(4);
    ASSERT_TRUE(RunUntil([&] { return made->Running(); }, 1));
    // Job and team indices count from 1. Early has job 1, Medic, while Late's job 2 is past the
    // end of the list and adds nobody. Likewise team 1 is Green and team 2 is Gold.
    EXPECT_EQ(made->GetJobByName("Medic")->Agents().size(), 1u);
    EXPECT_EQ(console.Take("Outfitted for Gold"), 1);
    EXPECT_EQ(console.Take("Outfitted for Green"), 1);
    // Having done its work, an Outfitter is removed unless destroyAfterInitialization is set to
    // false, as the next test does.
    EXPECT_FALSE(Global<Scenes>().FindComponent<Outfitter>());

    Global<Scenes>().Unload("Field");
    // Unloading disposes of the world over the following frames. The reference held in made keeps
    // the object readable for the check after that.
    RunFrames(3);
    EXPECT_TRUE(made->IsDisposed());
    EXPECT_FALSE(EnvironmentManager::Instance().GetEnvironment(4));
}

TEST_F(SceneControllersTest, AnAssemblerThatUpdatesItsAgentHearsEveryFrameBesideOneThatHasNothingToDo)
{
    Load(R"(
/Soldier:
  Outfitter: {destroyAfterInitialization: false}
  Tracker: {destroyAfterInitialization: false}
  AgentController: {}
/Other:
  AgentController: {}
  Tracker: {destroyAfterInitialization: false}
  Outfitter: {destroyAfterInitialization: false}
)");
    const auto trackers = Global<Scenes>().FindComponents<Tracker>();
    ASSERT_EQ(trackers.size(), 2u);
    // The trackers have already counted frames during Load, so the test measures the increase. The
    // two objects list their components in different orders, and both must gain exactly one per
    // frame.
    const int before[] = {trackers[0]->frames, trackers[1]->frames};
    EXPECT_GT(before[0], 0);
    EXPECT_GT(before[1], 0);

    RunFrames(5);
    EXPECT_EQ(trackers[0]->frames, before[0] + 5);
    EXPECT_EQ(trackers[1]->frames, before[1] + 5);
    EXPECT_EQ(Global<Scenes>().FindComponents<Outfitter>().size(), 2u);
}

TEST_F(SceneControllersTest, FactoriesMakeAgentsWithSettingsOfTheirOwn)
{
    Load(R"(
/AtOnce:
  SceneObjectFactoryController: {factoryItem: Soldier, numItem: 2}
/InBatches:
  SceneObjectFactoryController:
    {factoryItem: Soldier, numItem: 5, creationAtStart: false, targetFPS: 40, numItemPerFrame: 2, skipFrame: 3}
/TooDemanding:
  SceneObjectFactoryController: {factoryItem: Soldier, numItem: 5, creationAtStart: false, targetFPS: 60}
)",
         "AgentController: {modules: [Body], body: {boundingSphereRadius: 0.5}}");
    // Load's frames leave time for one batch of two. The remaining three need two more batches,
    // made during the 12 frames below.
    EXPECT_EQ(Global<Scenes>().FindObject("InBatches")->ChildCount(), 2);
    RunFrames(12);
    // Two at once plus five in batches make seven, so TooDemanding, which asks for 60 frames a
    // second, has contributed none.
    EXPECT_EQ(world->NumAgents(), 7);
    EXPECT_EQ(console.Take("Factory created all objets."), 1);

    const auto controllers = Global<Scenes>().FindComponents<AgentController>();
    // Agents made from the same template must not share a body, or changing one would change the
    // other. The squared radius is 0.5 * 0.5 = 0.25.
    EXPECT_NE(controllers[0]->body, controllers[1]->body);
    EXPECT_EQ(controllers[1]->body->sqrBoundingSphereRadius, 0.25f);
}

} // namespace
} // namespace Quillon
