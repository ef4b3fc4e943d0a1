/*
 * Checks the view that keeps one canvas per soldier: when it is made and shown, where it stands,
 * how it is sized, sorted and faded, and when it goes. Join adds a soldier to BattleSoldiersModel,
 * and the view answers by adding a child under its own object. Tests find a soldier's canvas among
 * those children by agent id and read the drawing order from the order of the children. Placing
 * and sorting happen as time runs, so a test moves bodies or changes the battle state first and
 * then lets a few tenths of a second pass.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/battle/abilities/SoldierAbilityTargetView.h"
#include "game/ui/battle/abilities/SoldierPassiveAbilityView.h"
#include "game/ui/battle/canvases/SoldierCanvasBehaviour.h"
#include "game/ui/battle/canvases/SoldierCanvasesView.h"
#include "game/ui/cameras/BaseCameraView.h"
#include "support/engine/Near.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// The game's soldier canvas over bare soldiers, seen by a battle camera that stands at (0, 10, -20) and looks north.
class SoldierCanvasesTest : public GameTest
{
protected:
    // The camera is made and activated before the view exists, so the view has an active camera
    // from its first frame. The template and the boss panel are likewise set before that frame
    // runs.
    SoldierCanvasesTest()
    {
        SceneObject& eye = SceneObject::Create("BattleCamera");
        eye.transform.SetPosition({0, 10, -20});
        eye.AddComponent<Camera>();
        eye.AddComponent<BaseCameraView>();
        RunFrames(1);
        GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::DEFAULT});
        camera = Get<CameraModel>().ActiveCamera();

        SceneObject& hud = SceneObject::Create("SoldierCanvases");
        hud.AddComponent<Engine::RectTransform>();
        view = &hud.AddComponent<SoldierCanvasesView>();
        view->soldierCanvasTemplate = Resources::Require<Template>("UI/Battle/SoldierCanvas");
        view->bossUI = &SceneObject::Create("Boss");
        RunFrames(1);
    }

    /// A body whose head bone is 1.8 m above its feet, unless it has no bones.
    Ref<SoldierAgent> Join(Vector3 position, bool hasBones = true)
    {
        SceneObject& body = SceneObject::Create("Body");
        body.transform.SetPosition(position);
        if (hasBones) {
            // The head hangs under the hips and not directly under the body, so it has to be
            // searched for in depth. For a body at (2, 0, 5) it ends up at (2, 1.8, 5).
            SceneObject& hips = SceneObject::Create("Hips", &body);
            SceneObject::Create("Bip Head", &hips).transform.SetLocalPosition({0, 1.8f, 0});
        }
        const auto agent = New<Agent>();
        agent->actor = New<Quillon::Actor>(body);
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        // The agent joins the world before the model announces it, so whoever reacts to the new
        // soldier finds it complete.
        world->AddAgent(agent);
        return soldiers.AddAgent(*agent, New<SoldierConfig>(), *world);
    }

    // Matches by agent id, since the order of the children changes with sorting. A soldier without
    // a canvas ends the test with an exception instead of handing back a wrong object.
    SceneObject& CanvasOf(const SoldierAgent& soldier) const
    {
        for (const Ref<SceneObject>& canvas : view->Owner().Children()) {
            if (canvas->RequireComponent<SoldierCanvasBehaviour>().RuntimeAgent()->Id() == soldier.Id()) {
                return *canvas;
            }
        }
        throw std::out_of_range("no canvas");
    }

    // Later children are drawn over earlier ones, so the last id belongs to the canvas on top.
    std::vector<Quillon::AgentId> DrawingOrder() const
    {
        std::vector<Quillon::AgentId> ids;
        for (const Ref<SceneObject>& canvas : view->Owner().Children()) {
            ids.push_back(canvas->RequireComponent<SoldierCanvasBehaviour>().RuntimeAgent()->Id());
        }
        return ids;
    }

    // The model is given a plain reference to the state, so the fixture keeps each state alive in
    // _states until the test is over.
    void Enter(BattleStateType state)
    {
        _states.push_back(New<FixedBattleState>(state));
        Get<BattleModel>().ChangeBattleState(*_states.back());
    }

    // The gap between a soldier's head and its canvas, as 7% of the screen's height: 70 pixels on
    // a screen 1000 high.
    static float HeadOffset() { return 0.07f * static_cast<float>(Global<Screen>().Height()); }

    BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Handle<Camera> camera;
    Handle<SoldierCanvasesView> view;

private:
    std::vector<Ref<FixedBattleState>> _states;
};

TEST_F(SoldierCanvasesTest, ACanvasIsMadeHiddenAndShowsWhenItsSoldierStartsToDeploy)
{
    const Ref<SoldierAgent> soldier = Join({2, 0, 5});
    SceneObject& canvas = CanvasOf(*soldier);
    EXPECT_FALSE(canvas.IsActiveSelf());
    EXPECT_EQ(canvas.Name(), "Body_Canvas") << "a script can tell whose canvas it is";
    RunFrames(1);
    EXPECT_EQ(soldier->soldierCanvas.Get(), &canvas) << "the soldier was given its canvas";
    EXPECT_TRUE(canvas.GetComponentInChildren<SoldierPassiveAbilityView>(Inactive::INCLUDE));
    EXPECT_TRUE(canvas.GetComponentInChildren<SoldierAbilityTargetView>(Inactive::INCLUDE));

    soldiers.AddAgent(*soldier->quilAgent, soldier->soldierConfig, *world);
    EXPECT_EQ(view->Owner().ChildCount(), 1) << "an agent added twice keeps its first canvas";

    soldier->AddTag("DEPLOY_TANK");
    EXPECT_TRUE(canvas.IsActiveSelf());
    // Hidden by hand, so that a second showing caused by the next deploy tag would be noticed.
    canvas.SetActive(false);
    soldier->AddTag("DEPLOY");
    EXPECT_FALSE(canvas.IsActiveSelf()) << "only the first deploy tag shows it";
}

TEST_F(SoldierCanvasesTest, CanvasesStandOverTheHeadBoneOrTheBodyAndWaitAsideWhenBehindTheCamera)
{
    const Ref<SoldierAgent> boned = Join({2, 0, 5});
    const Ref<SoldierAgent> boneless = Join({-3, 0, 8}, false);
    // The camera stands at z = -20 and looks towards greater z, so this body is 10 units behind
    // it.
    const Ref<SoldierAgent> behind = Join({0, 0, -30});
    RunSeconds(0.3);

    const Vector3 head = camera->WorldToScreenPoint({2, 1.8f, 5});
    EXPECT_TRUE(Near(CanvasOf(*boned).transform.Position(), Vector3(head.x, head.y + HeadOffset(), head.z)));
    // Without a head bone the body's own position is projected, with the same gap added above it.
    const Vector3 feet = camera->WorldToScreenPoint({-3, 0, 8});
    EXPECT_TRUE(Near(CanvasOf(*boneless).transform.Position(), Vector3(feet.x, feet.y + HeadOffset(), feet.z)));
    EXPECT_TRUE(Near(CanvasOf(*behind).transform.Position(), Vector3(-200, -200, 0)));
}

TEST_F(SoldierCanvasesTest, ASoldiersGaugesAndOrderMarkerAreSizedToIt)
{
    // Along the camera's axis the two stand 15 and 60 units away, far enough apart for a clear
    // difference in size.
    const Ref<SoldierAgent> nearer = Join({0, 0, -5});
    const Ref<SoldierAgent> farther = Join({0, 0, 40});
    RunSeconds(0.3);
    const auto scaleOf = [this](const SoldierAgent& soldier, std::string_view path) {
        return CanvasOf(soldier).Find(path)->transform.LocalScale().x;
    };
    EXPECT_GT(scaleOf(*nearer, "Gauges"), scaleOf(*farther, "Gauges"));
    for (const SoldierAgent* soldier : {nearer.Get(), farther.Get()}) {
        EXPECT_EQ(scaleOf(*soldier, "OrderCandidate"), scaleOf(*soldier, "Gauges")) << "an order's marker frames it";
    }
}

/// The numbers of a soldier at the top of the screen would rise behind the countdown and the pause row.
TEST_F(SoldierCanvasesTest, TheNumbersOfASoldierHighOnTheScreenComeDownUnderTheHudsTopRow)
{
    const Ref<SoldierAgent> middle = Join({0, 0, 0});
    // Raised until its canvas stands a fifth of the screen under the top edge, where the countdown hangs.
    float raised = 0;
    // Predicts the canvas's height on the screen for a body lifted by y: the head bone is
    // projected and the gap added.
    const auto canvasY = [this](float y) { return camera->WorldToScreenPoint({0, y + 1.8f, 0}).y + HeadOffset(); };
    // Climbs by 0.1 while the next step still stays under 80% of the screen's height. The limit of
    // 50 ends the loop even if the projection never gets that far.
    while (raised < 50 && canvasY(raised + 0.1f) < 0.8f * static_cast<float>(Global<Screen>().Height())) {
        raised += 0.1f;
    }
    const Ref<SoldierAgent> high = Join({0, raised, 0});
    RunSeconds(0.3);
    // Positive when the numbers start above the anchor of the gauges, 0 when they start level with
    // it.
    const auto numbersOverGauges = [this](const SoldierAgent& soldier) {
        SceneObject& canvas = CanvasOf(soldier);
        return canvas.Find("Damage")->RequireComponent<Engine::RectTransform>().AnchoredPosition().y -
               canvas.Find("Gauges")->RequireComponent<Engine::RectTransform>().AnchoredPosition().y;
    };
    EXPECT_GT(numbersOverGauges(*middle), 0) << "in the middle they rise from the top of the gauges";
    EXPECT_LT(numbersOverGauges(*high), numbersOverGauges(*middle));
    EXPECT_GE(numbersOverGauges(*high), 0) << "but never from under the gauges' foot";
}

TEST_F(SoldierCanvasesTest, TheNearerSoldiersCanvasIsDrawnOverOnlyWhileTheBattleRuns)
{
    // The two far soldiers share one position on purpose, to show that sorting leaves equals in
    // the order they joined.
    const Ref<SoldierAgent> near = Join({0, 0, -10});
    const Ref<SoldierAgent> far = Join({0, 0, 20});
    const Ref<SoldierAgent> alsoFar = Join({0, 0, 20});
    RunSeconds(0.3);
    EXPECT_EQ(DrawingOrder(), (std::vector{near->Id(), far->Id(), alsoFar->Id()})) << "not sorted before the fight";

    Enter(BattleStateType::BATTLE_RUNNING);
    RunSeconds(0.3);
    EXPECT_EQ(DrawingOrder(), (std::vector{far->Id(), alsoFar->Id(), near->Id()}))
        << "equal distances keep their order";

    // Moving from z = 20 to z = -15 makes this soldier the nearest to the camera, so its canvas
    // goes from first to last. The newcomer at z = 40 is the farthest and goes to the front of the
    // list.
    far->quilAgent->actor->sceneObject->transform.SetPosition({0, 0, -15});
    const Ref<SoldierAgent> latest = Join({0, 0, 40});
    RunSeconds(0.3);
    EXPECT_EQ(DrawingOrder(), (std::vector{latest->Id(), alsoFar->Id(), near->Id(), far->Id()}));
}

TEST_F(SoldierCanvasesTest, AnActionCameraTurnsTheCanvasesTransparentAndDecidesOnTheBossPanel)
{
    const Ref<SoldierAgent> soldier = Join({0, 0, 5});
    Enter(BattleStateType::BATTLE_RUNNING);
    RunSeconds(0.3);
    auto& group = CanvasOf(*soldier).RequireComponent<Engine::CanvasGroup>();

    soldiers.NotifyActionCamBegin(true);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(view->bossUI->IsActiveSelf()) << "the action camera's begin always hides the boss";
    // The argument of the end decides on the panel: false leaves it hidden, true brings it back.
    // The canvases become opaque again either way.
    soldiers.NotifyActionCamEnd(false);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_FALSE(view->bossUI->IsActiveSelf());
    soldiers.NotifyActionCamBegin(false);
    soldiers.NotifyActionCamEnd(true);
    EXPECT_TRUE(view->bossUI->IsActiveSelf());
}

TEST_F(SoldierCanvasesTest, ACanvasGoesASecondAfterItsSoldierLeaves)
{
    const Ref<SoldierAgent> soldier = Join({0, 0, 5});
    const Ref<SoldierAgent> other = Join({0, 0, 9});
    Enter(BattleStateType::BATTLE_RUNNING);
    RunSeconds(0.3);
    // A handle turns false once its object is destroyed, which is how the test sees the canvas go.
    const Handle<SceneObject> canvas = &CanvasOf(*soldier);

    soldiers.RemoveAgent(*soldier->quilAgent);
    // The checks at 0.8 s and at 1.2 s enclose the delay of one second.
    RunSeconds(0.8);
    EXPECT_TRUE(canvas);
    RunSeconds(0.4);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(DrawingOrder(), std::vector{other->Id()});

    // The old canvas is destroyed by now, so the count of 2 is the other soldier's canvas and a
    // new one.
    soldiers.AddAgent(*soldier->quilAgent, soldier->soldierConfig, *world);
    EXPECT_EQ(view->Owner().ChildCount(), 2) << "a soldier that comes back gets a new canvas";
}

} // namespace
} // namespace Testing
