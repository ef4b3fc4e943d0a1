/*
 * Checks how battle effect views react to a world, its agents, the battle state and the entered
 * arena. The fixture builds a world with two teams but leaves it unknown to EnvironmentManager, so
 * each test decides whether the view or the world comes first. Tests then fire signals or change
 * state and compare what a recording view wrote down, or what became active, paused or placed in
 * the scene.
 */
#include "game/ui/battle/effects/FxViews.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "engine/assets/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/InGameFxCollection.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/ui/battle/effects/EnvironmentFxViews.h"
#include "support/engine/TestContent.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;
using Quillon::EnvironmentManager;

/// Writes down what the effect views tell their subclasses.
class RecordingFxView final : public HB_AbstractFxView
{
    DECLARE_TYPE(RecordingFxView, HB_AbstractFxView);

public:
    // Kept in order of arrival, so comparing the whole list also catches repeated, missing and
    // misplaced calls.
    std::vector<std::string> calls;

protected:
    void OnSoldierInitialized(Agent& agent) override
    {
        calls.push_back("initialized " + agent.actor->sceneObject->Name());
    }
    void OnSoldierRemoved(Agent& agent) override { calls.push_back("removed " + agent.actor->sceneObject->Name()); }
    void OnBattleReady() override { calls.push_back("ready"); }
    void OnBattleWaveEnded() override { calls.push_back("wave ended"); }
    void OnBattleCleaned() override { calls.push_back("cleaned"); }
};

class FxViewsTest : public GameTest
{
protected:
    FxViewsTest()
    {
        // Both teams must exist before the first Join, which looks its team up by name and uses
        // the result unchecked.
        world->AddTeam(New<Quillon::Team>("Blue"));
        world->AddTeam(New<Quillon::Team>("Red"));
        EnvironmentExtension::AddService(*world, New<HB_FxService>());
    }

    // The manager is a shared instance, so a world added by one test must not remain for the next.
    // This body runs before the fixture's own reference to the world is released.
    ~FxViewsTest() override { EnvironmentManager::Instance().Dispose(); }

    // Creates a body, wraps it in an agent and adds that to the world, then to the team. With
    // isAssembling the body carries a SoldierPostAgentCreationController, and a view reports the
    // soldier only when that controller fires initialized. The team name must be one the
    // constructor added.
    Ref<Agent> Join(std::string name, std::string_view team, std::string job = JobHelper::SOLDIER,
                    bool isAssembling = false)
    {
        SceneObject& body = SceneObject::Create(std::move(name));
        if (isAssembling) {
            // Attached before AddAgent, so whatever runs on the agent's arrival can already find
            // it.
            body.AddComponent<SoldierPostAgentCreationController>();
        }
        const auto agent = New<Agent>();
        agent->jobName = std::move(job);
        agent->actor = New<Quillon::Actor>(body);
        world->AddAgent(agent);
        world->GetTeamByName(team)->Add(*agent);
        return agent;
    }

    void Enter(BattleStateType state)
    {
        // The model is handed a plain reference, so the fixture holds every state entered until it
        // is destroyed itself.
        _states.push_back(New<FixedBattleState>(state));
        Get<BattleModel>().ChangeBattleState(*_states.back());
    }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);

private:
    std::vector<Ref<FixedBattleState>> _states;
};

TEST_F(FxViewsTest, AViewHearsOfEachSoldierOnceAssembledAndOfThreeBattleStates)
{
    auto& view = SceneObject::Create("Effects").AddComponent<RecordingFxView>();
    EnvironmentManager::Instance().AddEnvironment(3, world);
    ASSERT_TRUE(view.Collection()) << "bound to the first world added, whatever its layer";

    Join("Alice", "Blue");
    Join("Referee", "Red", "Referee");
    const Ref<Agent> late = Join("Bob", "Red", JobHelper::SOLDIER, true);
    auto& assembly = *late->actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    // Fired twice on purpose: Bob must appear once in the list, and after Alice, who was reported
    // on joining.
    assembly.initialized.Execute(*late);
    assembly.initialized.Execute(*late);
    // Five states are entered, yet only three calls are expected of the view.
    for (const BattleStateType state : {BattleStateType::INTRO, BattleStateType::BATTLE_RUNNING,
                                        BattleStateType::END_WAVE, BattleStateType::OUTRO, BattleStateType::CLEAN}) {
        Enter(state);
    }
    // Only the signal is fired; the test does not take Bob out of his team.
    world->agentRemoved.Execute(*late);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"initialized Alice", "initialized Bob", "ready", "wave ended",
                                                    "cleaned", "removed Bob"}));
    EXPECT_EQ(view.GetSoldiers("Blue")->Count(), 1);
    EXPECT_EQ(view.GetSoldiers("")->Count(), 2) << "the referee is no soldier";
}

TEST_F(FxViewsTest, AViewMadeDuringTheIntroIsToldOnceAndFollowsNoState)
{
    // World and intro both precede the view, so no later change of state can announce them. The
    // view has to find the running state when it is created, and the END_WAVE that follows must
    // add nothing to its list.
    EnvironmentManager::Instance().AddEnvironment(0, world);
    Enter(BattleStateType::INTRO);
    auto& view = SceneObject::Create("Effects").AddComponent<RecordingFxView>();
    Enter(BattleStateType::END_WAVE);
    EXPECT_EQ(view.calls, std::vector<std::string>{"ready"});
    EXPECT_EQ(view.GetSoldiers("Red")->Count(), 0);
}

TEST_F(FxViewsTest, AnArenaShowsOnlyTheAmbientEffectOfItsEnvironment)
{
    SceneObject& root = SceneObject::Create("Ambient");
    // The root stays inactive until all four templates are assigned, so the behaviour first
    // becomes active with its fields filled. The frame run afterwards comes before any arena is
    // entered.
    root.SetActive(false);
    std::vector<SceneObject*> effects;
    for (const char* name : {"Urban", "Desert", "Snow", "Forest"}) {
        effects.push_back(&SceneObject::Create(name, &root));
    }
    auto& ambient = root.AddComponent<EnvironmentFxBehaviour>();
    ambient.urbanTemplate.Template = effects[0];
    ambient.desertTemplate.Template = effects[1];
    ambient.snowTemplate.Template = effects[2];
    ambient.forestTemplate.Template = effects[3];
    root.SetActive(true);
    RunFrames(1);

    const auto shown = [&effects]() {
        std::vector<bool> active;
        for (const SceneObject* effect : effects) {
            // Reads each effect's own flag, in the order Urban, Desert, Snow, Forest, whatever the
            // state of its parent.
            active.push_back(effect->IsActiveSelf());
        }
        return active;
    };
    ArenaModel& arenas = Get<ArenaModel>();
    const auto enter = [&arenas](const char* environment) {
        const auto arena = New<ArenaConfig>();
        arena->environment = environment;
        arenas.currentArenaEntered.Execute(*arena);
    };
    enter("Snow");
    EXPECT_EQ(shown(), (std::vector{false, false, true, false}));
    enter("Desert");
    EXPECT_EQ(shown(), (std::vector{false, true, false, false}));
    // Differs from "Snow" only in case, so it matches no effect, and the desert one shown before
    // must still be switched off.
    enter("snow");
    EXPECT_EQ(shown(), (std::vector{false, false, false, false})) << "names are exact";
}

TEST_F(FxViewsTest, SceneryFreezesWithTheWorldEvenWhenItCameFirst)
{
    SceneObject& scenery = SceneObject::Create("Scenery");
    auto& smoke = SceneObject::Create("Smoke", &scenery).AddComponent<Engine::ParticleSystem>();
    // A looping system does not run out by itself, so the checks below see the effect of pausing
    // and not of an ended emission.
    smoke.loop = true;
    scenery.AddComponent<SceneryFxView>();
    // Lets the view live through two frames with no world registered; it must still attach to the
    // one added next.
    RunFrames(2);
    EnvironmentManager::Instance().AddEnvironment(0, world);
    world->Pause(0);
    EXPECT_TRUE(smoke.IsPaused());
    world->Resume(0);
    EXPECT_FALSE(smoke.IsPaused());
}

TEST_F(FxViewsTest, TheSceneryEffectsArePlacedOnlyWhereTheDeviceAllowsThem)
{
    ScratchContent content;
    // The lists are matched by index: the second Steam gets position (4, 5, 6), no rotation and
    // scale 2. Naming the same template twice must still give two separate objects.
    content.Mount({{"Vents.template.yaml", R"(
EnvironmentFxSpawnerView:
  templates: [Fx/Ambient/Steam, Fx/Ambient/Steam]
  positions: [[1, 2, 3], [4, 5, 6]]
  rotations: [[0, 90, 0], [0, 0, 0]]
  scales: [[1, 1, 1], [2, 2, 2]]
)"}});
    const auto place = [] {
        // Each call instantiates a new spawner, so the second one meets the device flag as it
        // stands after the change.
        SceneObject& vents = Instantiate(*Resources::Require<Template>("Vents"));
        return vents.GetComponent<EnvironmentFxSpawnerView>()->SpawnedSceneObjects();
    };
    EXPECT_TRUE(place().empty()) << "without \"FX_Environment\"";
    Get<DeviceParamsProviderModel>().fxEnvironment = true;
    const std::vector<Handle<SceneObject>> placed = place();
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[1]->transform.LocalPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(placed[1]->transform.LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(placed[0]->transform.LocalEulerAngles().y, 90, 1e-3f);
}

} // namespace
} // namespace Testing
