/*
 * Runs scenario and arena nodes by their library path and checks both the state they return and
 * what they leave in the scene: parents, positions, active flags and created objects. The fixture
 * adds a second soldier beside the running one and a helper that puts anchors into the world.
 * Nodes that finish at once go through Run, while the sandbox cast is built once and walked
 * repeatedly, with ability signals raised by hand between the walks. Expected failures are matched
 * with the console message they log.
 */
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "support/engine/TestContent.h"
#include "support/game/BuiltInAssets.h"

namespace Halberd {

using Quillon::Agent;
using Vantor::GameAccessor;

class ScenarioNodesTest : public CombatNodeTest
{
protected:
    ScenarioNodesTest()
    {
        BuiltInAssets::Install();
        ProtoBehaviourNodeLibrary().Load();
    }

    // Registers the anchor in the world as well as returning it, so a test can pass it to a node
    // and then read the children of its actor. The scene object is moved before the smart object
    // is built around it.
    Ref<Quillon::SmartObject> Anchor(Vector3 position)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("Anchor");
        object.transform.SetPosition(position);
        const auto anchor = New<Quillon::SmartObject>("Anchor", "Arena", 0.5f, &object);
        world->AddSmartObject(anchor);
        return anchor;
    }

    // As a default member initialiser this runs before the constructor body, so the soldier exists
    // before the assets are installed and the library is loaded. It stands away from the origin so
    // that a lost position would show.
    Ref<Agent> mate = Soldier("Kowal", "Blue", {5, 0, 3});
};

TEST_F(ScenarioNodesTest, AStandaloneSoldierOfNoKnownTemplateOrWithoutAPlaceToStandIsNotAwaited)
{
    EXPECT_EQ(FAILURE, Run("Scenario/Manage Soldier/Create Standalone Soldier",
                           {"Templates/Agents/Soldiers/Nobody", "Red", me}));
    EXPECT_EQ(1, console.Take("CreateStandaloneSoldierAgentActionNode param p0 was deemed invalid"));

    // The template is a known one this time, so the missing scene object of the third parameter is
    // what makes the node fail.
    mate->actor->sceneObject->DestroyNow();
    EXPECT_EQ(FAILURE, Run("Scenario/Manage Soldier/Create Standalone Soldier",
                           {"Templates/Agents/Soldiers/Anand", "Red", mate}));
    // The parameters are numbered on from the first tree's: p5 is this one's third.
    EXPECT_EQ(1, console.Take("CreateStandaloneSoldierAgentActionNode param p5 was deemed invalid"));
}

TEST_F(ScenarioNodesTest, AnAttachedAgentStaysWhereItIsInTheWorld)
{
    EXPECT_EQ(SUCCESS, Run("Scenario/Manage Soldier/Attach Agent Transform To Agent", {mate, me}));
    // The parent changes but the world position remains (5, 0, 3), so attaching must keep the
    // world position and not reuse the old coordinates as an offset from the new parent.
    EXPECT_EQ(me->actor->sceneObject.Get(), mate->actor->sceneObject->Parent());
    EXPECT_EQ(Vector3(5, 0, 3), mate->actor->sceneObject->transform.Position());

    EXPECT_EQ(FAILURE, Run("Scenario/Manage Soldier/Attach Agent Transform To Agent",
                           {mate, Missing(Quillon::SymbolType::AGENT)}));
    EXPECT_EQ(1, console.Take("One of AttachTransformAgentToAgentActionNode params"));
}

TEST_F(ScenarioNodesTest, HidingTurnsOffTheChildrenAndTheCanvasButNotTheActor)
{
    // The model has to be created first, because the next line dereferences the result of GetModel
    // without a test.
    Vantor::Game::Instance().models.CreateModels(TypesOf<BattleSoldiersModel>());
    BattleSoldiersModel& soldiers = *GameAccessor::GetModel<BattleSoldiersModel>();
    soldiers.AddAgent(*mate, New<SoldierConfig>(), *world);
    // The canvas has no parent and is tied to the soldier just by its id in the model, while
    // "Model" below is a real child of the actor. The node therefore has to reach them by two
    // different routes.
    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
    soldiers.AssignSoldierCanvas(mate->id, canvas);
    Engine::SceneObject& model = Engine::SceneObject::Create("Model", mate->actor->sceneObject.Get());

    // The runner is in the set too, although this test gave it no canvas and no entry in the
    // model, and the node still succeeds.
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Hide Soldiers", {SetOf({mate, me})}));
    EXPECT_TRUE(mate->actor->sceneObject->IsActiveSelf());
    EXPECT_FALSE(model.IsActiveSelf());
    EXPECT_FALSE(canvas.IsActiveSelf());

    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Show Soldiers", {mate}));
    EXPECT_TRUE(model.IsActiveSelf());
    EXPECT_TRUE(canvas.IsActiveSelf());
}

TEST_F(ScenarioNodesTest, AnArenaObjectGoesUnderAFreeAnchorOrWhenForcedAndLeavesWithTheTree)
{
    // The two templates differ in height, so the y of a created object tells which one was used: 1
    // for the crate, 2 for the fallback.
    content.Mount({
        {"Arena/Crate.template.yaml", "position: [0, 1, 0]\n"},
        {"Templates/Scenery/FallBack/ArenaObjectFallback.template.yaml", "position: [0, 2, 0]\n"},
    });
    const Ref<Quillon::SmartObject> anchor = Anchor({10, 0, 0});
    // The last parameter forces the creation. When it is false, the node adds an object to an
    // anchor that has no child yet and otherwise succeeds without adding one.
    EXPECT_EQ(SUCCESS, Run("Art/Arena/Create Object", {"Arena/Crate", anchor, false}));
    ASSERT_EQ(1, anchor->actor->Children().size());
    EXPECT_EQ(Vector3(10, 1, 0), anchor->actor->Children()[0]->transform.Position()) << "placed relative to the anchor";

    EXPECT_EQ(SUCCESS, Run("Art/Arena/Create Object", {"Arena/Crate", anchor, false}));
    EXPECT_EQ(1, anchor->actor->Children().size()) << "the anchor holds one already";
    // No template is mounted under this path, so the fallback is created, at (10, 0, 0) plus (0,
    // 2, 0). Being forced, it joins the crate that is already there.
    EXPECT_EQ(SUCCESS, Run("Art/Arena/Create Object", {"Arena/Missing", anchor, true}));
    ASSERT_EQ(2, anchor->actor->Children().size());
    EXPECT_EQ(Vector3(10, 2, 0), anchor->actor->Children()[1]->transform.Position()) << "the fallback";

    const Ref<Quillon::SmartObject> other = Anchor({-10, 0, 0});
    EXPECT_EQ(SUCCESS, RunUndoable("Art/Arena/Create Object", {"Arena/Crate", other, false}));
    // The handle tests false once the crate is gone, which the last check reads. A frame is run
    // after the stop, so the crate need not vanish during the stop itself.
    const Handle<Engine::SceneObject> crate = other->actor->Children().at(0).Get();
    tree->StopBehaviourTree(*me);
    RunFrames(1);
    EXPECT_FALSE(crate);
}

TEST_F(ScenarioNodesTest, TheSandboxCastEndsWithAnActiveAbilityOrAnyCancellation)
{
    me->AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
    const auto abilities =
        New<AbilityModule>(config.Soldier("Okoro").abilityConfigs, config.constants->abilityModuleById, true, true);
    me->AddModule(abilities);
    // No agent is given, yet the signals of the runner's own ability module end the node, so it
    // falls back to the runner.
    Build("Scenario/Action/Start Ability In Sandbox", {Missing(Quillon::SymbolType::AGENT), "ActiveAbility"});
    EXPECT_EQ(IN_PROGRESS, Walk());
    auto passive = New<AbilityConfig>();
    passive->mode = AbilityMode::PASSIVE;
    auto active = New<AbilityConfig>();
    active->mode = AbilityMode::ACTIVE;
    // The signals are raised directly, without playing an ability, so the mode of the config is
    // the one thing that differs between this ending and the next.
    abilities->abilityEnded.Execute(*abilities, *passive);
    EXPECT_EQ(IN_PROGRESS, Walk()) << "a passive ending is not the cast";
    abilities->abilityEnded.Execute(*abilities, *active);
    EXPECT_EQ(SUCCESS, Walk());

    Build("Scenario/Action/Start Ability In Sandbox", {me, "ActiveAbility"});
    EXPECT_EQ(IN_PROGRESS, Walk());
    // The same passive config that left the node waiting when it ended does finish it when
    // cancelled: the mode counts for endings but not for cancellations.
    abilities->abilityCancelled.Execute(*abilities, *passive);
    EXPECT_EQ(SUCCESS, Walk());
}

} // namespace Halberd
