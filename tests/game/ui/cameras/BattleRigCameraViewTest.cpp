/*
 * Runs the rig camera in the real battle scenes and checks which virtual camera is live, and in
 * which blend state, through the intro, camera switches, moves, shakes, order cinematics and
 * ability shots. Battle states, camera requests, order signals and pointer input go in; the blend
 * state, the live shot, the dolly and the pause count come out. Most tests first call StartFight,
 * because the rig accepts a drag only after the deploy shot and its blend are over. Timings are
 * given in seconds of battle time and rest on a deploy shot of 2.5 s followed by a blend of 1.2 s.
 */
#include "game/ui/cameras/BattleRigCameraView.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Job.h"
#include "engine/animation/rig/CameraStages.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/presentation/sound/SoundCommands.h"
#include "support/engine/Near.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using State = BattleRigCameraBlendState;

/// The battle's scenes as the battle loads them, with the rig camera of the cinematic scene beside the framing camera
/// of the battle scene.
class BattleRigCameraViewTest : public ArenaBattleTest
{
protected:
    BattleRigCameraViewTest()
    {
        // The battle's HUD holds the pause popup, and mutes the music through its bus.
        EXPECT_TRUE(LoadScene("Popup"));
        GameAccessor::Dispatch(BaseSoundInitCommand{});
        EXPECT_TRUE(LoadScene("GameplayStory"));
        EXPECT_TRUE(LoadScene("InBattle_Cinematic"));
        const std::vector<BattleRigCameraView*> rigs = Global<Scenes>().FindComponents<BattleRigCameraView>();
        EXPECT_EQ(rigs.size(), 1u);
        // A constructor cannot use the fatal ASSERT macros, so a missing rig leaves null here and
        // each test begins by asserting the handle.
        rig = rigs.empty() ? nullptr : rigs[0];
    }

    /// Through the intro's deploy shot and its blend, to the fight.
    void StartFight()
    {
        Enter(BattleStateType::ARENA_SETUP);
        Enter(BattleStateType::INTRO);
        // The deploy shot and its blend take 2.5 + 1.2 = 3.7 s, so 4 s leave the rig in state NONE
        // before the battle runs.
        RunSeconds(4);
        Enter(BattleStateType::BATTLE_RUNNING);
        RunFrames(2);
    }

    Engine::VirtualCamera& Shot(std::string_view path) const
    {
        // The path starts at the rig's owner and must lead to an object with a virtual camera,
        // since neither lookup is checked here.
        return *rig->Owner().Find(path)->GetComponent<Engine::VirtualCamera>();
    }

    Handle<BattleRigCameraView> rig;
};

TEST_F(BattleRigCameraViewTest, TheIntroFliesTheDeployShotThenBlendsToTheMainCameraWhichAloneMayBeDragged)
{
    ASSERT_TRUE(rig);
    Enter(BattleStateType::ARENA_SETUP);
    Enter(BattleStateType::INTRO);
    RunFrames(2);
    EXPECT_EQ(Get<CameraModel>().ActiveCameraKind(), CameraKind::BATTLE);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Deploy"));
    EXPECT_FALSE(rig->CanTouchRotate());

    RunSeconds(2.6);
    EXPECT_EQ(rig->CurrentBlendState(), State::DEPLOY_BLEND_OUT) << "the deploy shot lasts 2.5 s";
    // The blend's destination counts as live from the start of the blend, so the main camera is
    // already live while the state is still DEPLOY_BLEND_OUT.
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Main"));
    EXPECT_FALSE(rig->CanTouchRotate());

    RunSeconds(1.3);
    EXPECT_EQ(rig->CurrentBlendState(), State::NONE) << "after the deploy blend's 1.2 s";
    EXPECT_TRUE(rig->CanTouchRotate());
}

TEST_F(BattleRigCameraViewTest, TheSwitchGoesRoundTheMainCamerasAndAShakeTakesTheStrongestLatestRequest)
{
    ASSERT_TRUE(rig);
    StartFight();
    Get<BattleSoldiersModel>().onCameraSwitcherClicked.Execute();
    EXPECT_EQ(rig->CameraIndex(), 1);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Close"));
    // With two cameras in the round, the index goes 0, 1 and back to 0.
    Get<BattleSoldiersModel>().onCameraSwitcherClicked.Execute();
    EXPECT_EQ(rig->CameraIndex(), 0);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Main"));

    CameraModel& cameras = Get<CameraModel>();
    cameras.AddCameraShakeConfig({.intensity = 0.5f, .duration = 3, .loopCount = 1});
    cameras.AddCameraShakeConfig({.intensity = 2, .duration = 3, .loopCount = 2});
    cameras.AddCameraShakeConfig({.intensity = 2, .duration = 1, .loopCount = 4});
    const auto& noise = *Shot("Rig/Main").GetComponent<Engine::CameraNoise>();
    EXPECT_TRUE(rig->IsShaking());
    // The shake is read from the main camera's noise, which is the live shot again after the two
    // switches. The second and third requests tie at intensity 2, and the third one's loop count
    // of 4 becomes the frequency.
    EXPECT_EQ(noise.amplitudeGain, 2);
    EXPECT_EQ(noise.frequencyGain, 4) << "ties go to the later request";
    // The last request asked for 1 s. The first two asked for 3 s, yet nothing shakes after 1.1 s:
    // a request that was beaten is dropped and does not wait for its turn. The amplitude goes back
    // to 1, not to 0.
    RunSeconds(1.1);
    EXPECT_FALSE(rig->IsShaking());
    EXPECT_EQ(noise.amplitudeGain, 1);
}

TEST_F(BattleRigCameraViewTest, AMoveGoesOutStaysAndComesBackAndASecondRequestMeanwhileIsDropped)
{
    ASSERT_TRUE(rig);
    StartFight();
    CameraModel& cameras = Get<CameraModel>();
    // The way in ends at 0.5 s, the stay at 1.5 s and the way out at 2 s. The checks below fall at
    // about 0.6, 1.6 and 2.2 s, one in each following state.
    cameras.AddCameraMoveConfig({.targetPosition = {0, 0, 5},
                                 .offsetPosition = {0, 6, -8},
                                 .lerpInDuration = 0.5f,
                                 .stayDuration = 1,
                                 .lerpOutDuration = 0.5f});
    RunFrames(1);
    EXPECT_EQ(rig->CurrentBlendState(), State::MOVE_CONFIG_BLEND_IN);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Move"));
    // Its way in would take 5 s, so if it replaced the first move the state 0.6 s later would
    // still be MOVE_CONFIG_BLEND_IN.
    cameras.AddCameraMoveConfig({.targetPosition = {9, 0, 9}, .lerpInDuration = 5});
    RunSeconds(0.6);
    EXPECT_EQ(rig->CurrentBlendState(), State::MOVE_CONFIG_STAY);
    RunSeconds(1);
    EXPECT_EQ(rig->CurrentBlendState(), State::MOVE_CONFIG_BLEND_OUT);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Main"));
    RunSeconds(0.6);
    EXPECT_EQ(rig->CurrentBlendState(), State::NONE);

    // No lerpOutDuration is given. The stay of 9 s would still be running at the check 0.3 s
    // later, so NONE there shows that the move ended with its way in.
    cameras.AddCameraMoveConfig({.targetPosition = {0, 0, 5}, .lerpInDuration = 0.2f, .stayDuration = 9});
    RunSeconds(0.3);
    EXPECT_EQ(rig->CurrentBlendState(), State::NONE) << "without a way back the stay is skipped";
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Main"));
}

TEST_F(BattleRigCameraViewTest, AMoveAfterASoldierKeepsTheCameraOnItAsItWalks)
{
    ASSERT_TRUE(rig);
    StartFight();
    // The agent is made by hand around a bare scene object, without joining an environment: the
    // move needs no more than the position of its actor. The local reference keeps it alive while
    // the rig follows it.
    const auto boss = New<Quillon::Agent>();
    boss->actor = New<Quillon::Actor>(SceneObject::Create("Boss"));
    boss->actor->sceneObject->transform.SetPosition({4, 0, 6});
    Get<CameraModel>().AddCameraMoveConfig({.targetAgent = boss.Get(),
                                            .offsetPosition = {0, 3, -6},
                                            .lerpInDuration = 0.5f,
                                            .stayDuration = 2,
                                            .lerpOutDuration = 0.5f});
    const Engine::Transform& move = rig->Owner().Find("Rig/Move")->transform;
    RunFrames(1);
    // The soldier at (4, 0, 6) plus the offset (0, 3, -6) gives (4, 3, 0). After its walk to (-2,
    // 0, 8) the same sum gives (-2, 3, 2).
    EXPECT_EQ(move.Position(), Vector3(4, 3, 0));
    RunSeconds(1);
    ASSERT_EQ(rig->CurrentBlendState(), State::MOVE_CONFIG_STAY);
    boss->actor->sceneObject->transform.SetPosition({-2, 0, 8});
    RunFrames(1);
    EXPECT_EQ(move.Position(), Vector3(-2, 3, 2)) << "the camera walks with the soldier";
    // From the camera to the feet is the offset negated, (0, -3, 6), so the view direction stays
    // the same wherever the soldier walks.
    EXPECT_TRUE(Near(move.Forward(), Math::Normalize(Vector3(0, -3, 6)), 0.001f)) << "and looks at its feet";
}

/// How an order's cinematic ends, and what else holds the battle meanwhile.
struct OrderEnd
{
    const char* name;
    // When false, a camera move keeps the rig busy, so the order's shot cannot start on it.
    bool cinematicRunning;
    // Handed to the transition out; a skipped cinematic gives its source back at once, without a
    // blend.
    bool skipped;
    bool playerPauses;
    /// Every source dropped at once, as the game does when it resumes by force.
    bool forcedResume;
    /// The order's source is still held right after the cinematic's end, and gone a second later.
    bool heldDuringBlend;
};

TEST_F(BattleRigCameraViewTest, TheOrdersPauseGoesBackOnceWhicheverWayItsCinematicEnds)
{
    ASSERT_TRUE(rig);
    StartFight();
    BattlePauseService& pause = Get<BattlePauseService>();
    BattleCinematicService& cinematics = Get<BattleCinematicService>();
    BattleModel& battle = Get<BattleModel>();
    SceneObject& effect = SceneObject::Create("OrderEffect");
    effect.transform.SetPosition({3, 0, 2});

    // The source outlives the cinematic only where a blend back follows and nobody has dropped it
    // already. That is why the skipped rows and the forced resume expect false in the last column.
    const OrderEnd ends[] = {
        {"finished", true, false, false, false, true},
        {"skipped", true, true, false, false, false},
        {"finished while the player pauses", true, false, true, false, true},
        {"skipped while the player pauses", true, true, true, false, false},
        {"finished after a forced resume", true, false, false, true, false},
        {"arriving while the rig is busy, with the framing camera to blend back", false, false, true, false, true},
    };
    for (const OrderEnd& end : ends) {
        SCOPED_TRACE(end.name);
        // The rows share one battle, so each must leave the rig idle and no pause source behind
        // for the next.
        ASSERT_EQ(rig->CurrentBlendState(), State::NONE);
        ASSERT_EQ(pause.PauseSourceCount(), 0);
        if (!end.cinematicRunning) {
            // This move takes 0.5 + 1 + 0.5 = 2 s, long enough to be in the way when the order
            // arrives and over before the state is checked at the end of the row.
            Get<CameraModel>().AddCameraMoveConfig(
                {.lerpInDuration = 0.5f, .stayDuration = 1, .lerpOutDuration = 0.5f});
            RunFrames(1);
        }
        // What the order's view does when its cinematic starts.
        cinematics.orderCinematicPause.Take(pause);
        cinematics.orderCinematicTriggered.Execute({}, FxType::ORDER_HOLD_ACTIVATION, "HOLD");
        RunFrames(1);
        EXPECT_EQ(rig->CurrentBlendState() == State::ORDER_CINEMATIC_IDLE, end.cinematicRunning);
        if (end.playerPauses) {
            pause.UserPauseBattle();
        }
        if (end.forcedResume) {
            pause.ForceResumeBattle();
        }
        // What the order's view does when the cinematic part is over: the cameras claim what they give back later.
        cinematics.StartOrderCinematicCameraTransitionOut(effect.transform, end.skipped);
        // This has to follow the start of the transition: a camera that claimed the source later
        // would find it already given back, and the rows that expect it to be held would fail.
        cinematics.orderCinematicPause.ReleaseUnclaimed();
        RunFrames(1);
        // When the cinematic finishes while the player pauses, 1 + 1 = 2 sources are held during
        // the blend and 1 after it. A forced resume drops the player's source along with the
        // order's.
        const int playerSource = end.playerPauses && !end.forcedResume ? 1 : 0;
        EXPECT_EQ(pause.PauseSourceCount(), playerSource + (end.heldDuringBlend ? 1 : 0));
        RunSeconds(3);
        // A source given back twice would take the player's pause with it, and the count would be
        // 0 where 1 is expected.
        EXPECT_EQ(pause.PauseSourceCount(), playerSource) << "once and only once";
        EXPECT_EQ(battle.IsPaused(), playerSource > 0);
        EXPECT_EQ(rig->CurrentBlendState(), State::NONE);
        // Takes the player's source away again, so that the battle runs on and the next row starts
        // from a count of 0.
        if (end.playerPauses) {
            pause.UserResumeBattle();
        }
        EXPECT_FALSE(battle.IsPaused());
        EXPECT_EQ(Get<CameraModel>().ActiveCameraKind(), CameraKind::BATTLE);
    }
}

TEST_F(BattleRigCameraViewTest, TheMainCameraRisesWhileTheOrdersLookForATargetUntilTheBattleEnds)
{
    ASSERT_TRUE(rig);
    OrdersModel& orders = Get<OrdersModel>();
    const OrdersConfigModel& configs = *GameAccessor::GetModel<OrdersConfigModel>();
    const std::vector<uint32_t> ids = {configs.ordersById.Keys().at(0)};
    orders.SetOrdersSelection(configs, TeamHelper::BLUE, ids);
    const Ref<Order> order = orders.FindOrder(TeamHelper::BLUE, ids.at(0));
    ASSERT_TRUE(order);
    StartFight();
    const auto& dolly = *rig->Owner().Find("Rig/Main")->GetComponent<Engine::TrackedDolly>();
    const Vector3 lifted = Math::UP * 7.0f;

    orders.SetOrderState(order, OrderState::INIT);
    // The offset is checked straight after each signal with no frame between, so the rig must set
    // it while it handles the signal.
    EXPECT_EQ(dolly.pathOffset, lifted);
    orders.SetOrderState(order, OrderState::READY);
    EXPECT_EQ(dolly.pathOffset, Vector3(0));
    // The candidates signal lifts the camera even with a null argument, so the signal itself
    // counts and not what it carries.
    orders.manualAbilityCandidatesChanged.Execute(nullptr);
    EXPECT_EQ(dolly.pathOffset, lifted);
    orders.manualAbilityCompleted.Execute(true);
    EXPECT_EQ(dolly.pathOffset, Vector3(0));

    Enter(BattleStateType::BATTLE_END);
    // Both signals that lifted the camera earlier are sent again; after BATTLE_END neither may
    // move it.
    orders.SetOrderState(order, OrderState::INIT);
    orders.manualAbilityCandidatesChanged.Execute(nullptr);
    EXPECT_EQ(dolly.pathOffset, Vector3(0)) << "the rig no longer listens";
}

TEST_F(BattleRigCameraViewTest, APlayersAbilityFliesTheActionCamAndACancelEndsItOnceAndReturnsToTheMainCamera)
{
    ASSERT_TRUE(rig);
    StartFight();
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    ASSERT_TRUE(world);
    const auto caster = New<Quillon::Agent>();
    caster->actor = New<Quillon::Actor>(SceneObject::Create("Caster"));
    caster->teamName = TeamHelper::BLUE;
    world->AddAgent(caster);
    world->GetJobByName("Soldier")->Apply(*caster);
    const auto active = New<AbilityConfig>();
    active->mode = AbilityMode::ACTIVE;
    const auto abilities = New<AbilityModule>(
        std::vector{active}, GameAccessor::GetModel<ConstantsConfigModel>()->abilityModuleById, true, true);
    caster->AddModule(abilities);
    BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    int begins = 0;
    int ends = 0;
    // The listeners capture the local counters by reference, so they must not be called once this
    // test body has returned.
    soldiers.onActionCamBegin.Bind(Event<bool>::Listener::Unowned([&begins](bool) { ++begins; }));
    soldiers.onActionCamEnd.Bind(Event<bool>::Listener::Unowned([&ends](bool) { ++ends; }));

    abilities->abilityChannelStarted.Execute(*abilities, *active);
    RunSeconds(1);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Ability"));
    EXPECT_EQ(begins, 1);
    abilities->abilityCancelled.Execute(*abilities, *active);
    // The end is told within the cancel itself, before another frame runs, and the main camera is
    // live at once.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Main"));
    // Long enough for an end still scheduled by the cancelled shot to arrive, which would raise
    // the count to 2.
    RunSeconds(5);
    EXPECT_EQ(ends, 1) << "the shot that was cut short tells its end no more";
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Main"));
}

TEST_F(BattleRigCameraViewTest, ADragAcrossTheScreenSlidesTheMainCameraToAnEndOfItsPathAndAGiveUpLeavesTheOrderShot)
{
    ASSERT_TRUE(rig);
    StartFight();
    const auto& dolly = *rig->Owner().Find("Rig/Main")->GetComponent<Engine::TrackedDolly>();
    Input& input = Global<Input>();
    const float width = static_cast<float>(Global<Screen>().Width());
    // The from and to values are fractions of the screen's width, and position is the end of the
    // path expected after the release. The first drag leaves the camera at 0, so the second has to
    // carry it over the whole path to 1.
    const struct
    {
        const char* name;
        float from;
        float to;
        float position;
    } drags[] = {{"to the right", 0, 1, 0}, {"to the left", 1, 0, 1}};
    for (const auto& [name, from, to, position] : drags) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(rig->CanTouchRotate());
        input.PostMouseMove({from * width, 300});
        input.PostPress(MouseButton::LEFT);
        // The press gets a frame of its own, so that the drag starts from this point and not from
        // the next one.
        RunFrames(1);
        // The pointer travels in two steps with a frame after each; on a screen 1920 wide, the
        // drag to the right goes from 0 to 960 to 1920.
        for (const float x : {(from + to) / 2, to}) {
            input.PostMouseMove({x * width, 300});
            RunFrames(1);
        }
        input.PostRelease(MouseButton::LEFT);
        RunFrames(1);
        EXPECT_FLOAT_EQ(dolly.pathPosition, position);
    }

    Get<BattleCinematicService>().orderCinematicTriggered.Execute({}, FxType::ORDER_HOLD_CINEMATIC, "HOLD");
    RunFrames(1);
    ASSERT_EQ(rig->CurrentBlendState(), State::ORDER_CINEMATIC_IDLE);
    Get<BattleModel>().gaveUp.Execute();
    RunFrames(1);
    EXPECT_EQ(rig->CurrentBlendState(), State::NONE);
    EXPECT_EQ(Engine::VirtualCamera::FindLive(), &Shot("Rig/Order")) << "the cameras are not switched";
}

std::string Where(const Vector3& point)
{
    return fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

TEST_F(BattleRigCameraViewTest, AtTheFightsStartNoSoldierStandsUnderTheOrderButtonsOnAnyShapeOfScreen)
{
    ASSERT_TRUE(rig);
    StartFight();
    // The corners of the box round the cells of every battlefield's grids, at a soldier's feet and at the head of one
    // drawn half as large again as life.
    std::vector<Vector3> corners;
    // Four x values, two depths and two heights make 16 points, which are checked again at each of
    // the four resolutions.
    for (const float x : {3.2f, 10.5f, -3.2f, -10.5f}) {
        for (const float z : {-4.0f, 4.0f}) {
            for (const float y : {0.0f, 2.7f}) {
                corners.emplace_back(x, y, z);
            }
        }
    }
    for (const Vector2Int& size :
         {Vector2Int{1920, 1080}, Vector2Int{2400, 1080}, Vector2Int{2532, 1170}, Vector2Int{2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Global<Screen>().SetResolution(size);
        // The camera and the canvas get two frames to follow the new resolution before the corners
        // and points are read.
        RunFrames(2);
        const auto& orders =
            Global<Scenes>().FindObject("/CanvasPlayer/Orders")->RequireComponent<Engine::RectTransform>();
        // Corner 0 is taken as the lowest in x and y and corner 2 as the highest. They are
        // compared with screen points directly, so the canvas has to be laid out in screen pixels.
        const std::array<Vector3, 4> buttons = orders.WorldCorners();
        const Engine::Camera& camera = *Engine::Camera::Main();
        for (const Vector3& corner : corners) {
            const Vector3 seen = camera.WorldToScreenPoint(corner);
            EXPECT_TRUE(seen.x > 0 && seen.x < static_cast<float>(size.x) && seen.y > 0 &&
                        seen.y < static_cast<float>(size.y))
                << "on the screen: " << Where(corner);
            EXPECT_FALSE(seen.x > buttons[0].x && seen.x < buttons[2].x && seen.y > buttons[0].y &&
                         seen.y < buttons[2].y)
                << Where(corner) << " is seen at " << Where(seen) << ", under the order buttons";
        }
    }
}

} // namespace
} // namespace Testing
