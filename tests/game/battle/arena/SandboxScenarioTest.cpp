/*
 * Plays the sandbox showcase from its director's template and checks the order in which things
 * happen. The constructor brings the battle up to its supervisors, instantiates the director and
 * waits for its agent. The test then starts the scenario by adding the SCENARIO tag and ends it by
 * removing the tag. In between it follows one soldier through a cast, a disappearance and a
 * return, and then the prop under the anchor.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/services/soldiers/InstantiateSandboxSoldierHelper.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// The sandbox's showcase scenario, from the game's content, staged by its director in the arena and on the
/// battlefield of the sample game's first mission.
class SandboxScenarioTest : public ArenaBattleTest
{
protected:
    // Uses EXPECT throughout, because GoogleTest's ASSERT macros return from the function and
    // cannot be used in a constructor. The test body therefore asserts the handles itself before
    // it goes on.
    SandboxScenarioTest()
    {
        // Bound before the scene loads, so that the wait below sees the announcement however early
        // it comes.
        battle.supervisorsInstantiated.Bind(Signal<>::Listener::Unowned([this] { supervisorsReady = true; }));
        EXPECT_TRUE(LoadScene("GameplayStory"));
        Enter(BattleStateType::ARENA_SETUP);
        EXPECT_TRUE(RunUntil([&] { return supervisorsReady; }));
        Engine::SceneObject& object =
            Engine::Instantiate(*GameAccessor::Assets().Load<Engine::Template>("Templates/Sandbox/ScenarioDirector"));
        director = object.GetComponent<Quillon::AgentController>();
        // DirectorTags reads the director's agent without a check, so the constructor waits until
        // there is one.
        EXPECT_TRUE(RunUntil([&] { return director->agent != nullptr; }));
        anchor = object.Find("PropAnchor");
        Get<SoundModel>().InitBus();
        // The sandbox lets a soldier cast without its team's mana.
        ApplicationModel::SetMode(ApplicationMode::SANDBOX);
    }

    Quillon::ArchetypeModule& DirectorTags() const { return *director->agent->GetModule<Quillon::ArchetypeModule>(); }

    /// The soldier that the scenario has made, once the battle's soldiers know it.
    Ref<SoldierAgent> Soldier() const
    {
        // Null while no soldier is alive, which lets RunUntil poll this. With several alive it
        // gives the first; the scenario is expected to make one.
        const std::vector<Ref<SoldierAgent>> all = soldiers.AliveSoldierAgents();
        return all.empty() ? nullptr : all.front();
    }

    /// Whether the soldier's model is in sight.
    static bool IsShown(const SoldierAgent& soldier)
    {
        // Looks at the Rig child and not at the soldier's own object, which stays active while the
        // model is hidden.
        return soldier.quilAgent->actor->sceneObject->Find("Rig")->IsActiveSelf();
    }

    BattleModel& battle = Get<BattleModel>();
    BattleSoldiersModel& soldiers = *GameAccessor::GetModel<BattleSoldiersModel>();
    bool supervisorsReady = false;
    Handle<Quillon::AgentController> director;
    Handle<Engine::SceneObject> anchor;
};

TEST_F(SandboxScenarioTest, TheShowcaseStagesItsSoldierAndItsPropUntilTheScenarioStops)
{
    ASSERT_TRUE(director && anchor);
    DirectorTags().AddTag("SCENARIO");
    // The tag alone sets the scenario going; the test makes no soldier itself.
    ASSERT_TRUE(RunUntil([&] { return Soldier() != nullptr; }));
    const Ref<SoldierAgent> anand = Soldier();
    Engine::SceneObject& body = *anand->quilAgent->actor->sceneObject;
    EXPECT_EQ("Blue", anand->quilAgent->teamName);
    EXPECT_EQ(Vector3(0, 0, -4), body.transform.Position());
    auto* sandbox = body.GetComponent<StandaloneSoldierAgentCreationController>();
    ASSERT_TRUE(sandbox && sandbox->isReady());
    // The clickable collider belongs to the body itself, and the search below finds one in all, so
    // the model must not bring a second.
    EXPECT_EQ(&body, &sandbox->soldierCollider->Owner()) << "one box to be clicked";
    EXPECT_EQ(1, Count(body.GetComponentsInChildren<Engine::Collider>()));
    ASSERT_TRUE(sandbox->selectedMarker);
    EXPECT_EQ(InstantiateSandboxSoldierHelper::SELECTED_MARKER_NAME, sandbox->selectedMarker->Name());
    // The marker exists from the start but stays hidden, as nothing has selected the soldier.
    EXPECT_FALSE(sandbox->selectedMarker->IsActiveSelf());

    // The signal flare is cast at once, and the soldier only drops out of sight once it is over.
    bool isCast = false;
    bool endedBeforeHiding = false;
    // Notes whether the model was still visible at the moment the ability ended. It stays false if
    // the ability never ends, or if the model was hidden first. Both listeners are bound before
    // another frame runs.
    sandbox->abilityModule()->abilityEnded.Bind(Signal<AbilityModule&, const AbilityConfig&>::Listener::Unowned(
        [&](AbilityModule&, const AbilityConfig&) { endedBeforeHiding = IsShown(*anand); }));
    sandbox->abilityModule()->abilityStarted.Bind(Signal<AbilityModule&, const AbilityConfig&>::Listener::Unowned(
        [&](AbilityModule&, const AbilityConfig& config) { isCast = config.mode == AbilityMode::ACTIVE; }));
    ASSERT_TRUE(RunUntil([&] { return !IsShown(*anand); }));
    EXPECT_TRUE(isCast);
    EXPECT_TRUE(endedBeforeHiding);
    // Hiding applies to the model only. Were the whole object switched off, the scenario would
    // have no running agent to bring back.
    EXPECT_TRUE(body.IsActiveSelf()) << "the agent runs on";

    ASSERT_TRUE(RunUntil([&] { return IsShown(*anand); }));
    ASSERT_TRUE(RunUntil([&] { return anchor->ChildCount() == 1; }));
    // By now the soldier's object is a child of the director's, and the next check makes sure that
    // the change of parent did not move it.
    EXPECT_EQ(director->agent->actor->sceneObject.Get(), body.Parent());
    EXPECT_EQ(Vector3(0, 0, -4), body.transform.Position()) << "hung where he stands";
    // Held by a handle because the prop is expected to be destroyed: the handle tests false once
    // its object is gone.
    const Handle<Engine::SceneObject> bollard = anchor->Children().front().Get();
    EXPECT_EQ(anchor->transform.Position(), bollard->transform.Position());

    DirectorTags().RemoveTag("SCENARIO");
    RunFrames(5);
    EXPECT_FALSE(bollard) << "the prop goes with the scenario";
    // Only the prop is tied to the scenario's tag. The soldier remains among the battle's living
    // soldiers.
    EXPECT_TRUE(Soldier()) << "the soldier stays";
}

} // namespace
} // namespace Testing
