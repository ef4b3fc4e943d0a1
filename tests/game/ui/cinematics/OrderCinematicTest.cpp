/*
 * Follows an order's cinematic in a running fight, from the pause it puts on the battle to the
 * return of the camera and the resume. The service launches and stops orders, the view holds the
 * set piece that plays, the rig blends the camera and the pause service counts who is holding the
 * battle. The first test walks through an undisturbed run. The second interrupts it in nine ways
 * and expects the same end state each time: no pause source left over from the cinematic, the
 * battle camera live and no blend going on.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/ui/cameras/BattleRigCameraView.h"
#include "game/ui/cinematics/BTOrderCinematicView.h"
#include "game/ui/cinematics/OrderCinematicFxBehaviours.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

constexpr FxType HOLD = FxType::ORDER_HOLD_CINEMATIC;
constexpr FxType AGAIN = FxType::ORDER_AGAIN_CINEMATIC;

/// The battle's scenes in a running fight, with the order cinematics of the game's content.
class OrderCinematicTest : public ArenaBattleTest
{
protected:
    OrderCinematicTest()
    {
        // The battle's HUD holds the pause popup, and mutes the music through its bus.
        EXPECT_TRUE(LoadScene("Popup"));
        GameAccessor::Dispatch(BaseSoundInitCommand{});
        EXPECT_TRUE(LoadScene("GameplayStory"));
        EXPECT_TRUE(LoadScene("InBattle_Cinematic"));
        view = Global<Scenes>().FindComponents<BTOrderCinematicView>().at(0);
        rig = Global<Scenes>().FindComponents<BattleRigCameraView>().at(0);
        // The battle goes through its states in order, and the intro gets 4 s to play out before
        // the fight is set running. Orders are launched only from that state.
        Enter(BattleStateType::ARENA_SETUP);
        Enter(BattleStateType::INTRO);
        RunSeconds(4);
        Enter(BattleStateType::BATTLE_RUNNING);
        RunFrames(2);
    }

    // Launches an order without any affected agents and runs one frame, so that the view, the
    // camera and the pause have reacted by the time it returns.
    void Launch(FxType fxType, const char* key)
    {
        cinematics.LaunchOrderCinematic({}, fxType, key, false);
        RunFrames(1);
    }

    CameraKind ActiveKind() const { return Get<CameraModel>().ActiveCameraKind(); }

    BattleCinematicService& cinematics = Get<BattleCinematicService>();
    BattlePauseService& pause = Get<BattlePauseService>();
    Handle<BTOrderCinematicView> view;
    Handle<BattleRigCameraView> rig;
};

TEST_F(OrderCinematicTest, AnOrdersCinematicPausesTheBattleFilmsItsSetPieceAndHandsTheCameraBackAtItsEnd)
{
    Launch(HOLD, "HOLD");
    ASSERT_TRUE(view->CurrentEffect());
    EXPECT_EQ(view->CurrentEffect()->fxPath, "Fx/Orders/Hold");
    EXPECT_EQ(ActiveKind(), CameraKind::BT_CINEMATIC);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    EXPECT_TRUE(Get<BattleModel>().IsPaused());
    EXPECT_EQ(rig->CurrentBlendState(), BattleRigCameraBlendState::ORDER_CINEMATIC_IDLE);

    // Lands 0.2 s after the end of the 2.4 s cinematic part, while the rig is still on its way
    // back. That is the one stretch where the battle camera is live and the battle is still
    // paused.
    RunSeconds(2.6);
    EXPECT_EQ(ActiveKind(), CameraKind::BATTLE) << "the set piece's cinematic part lasts 2.4 s";
    EXPECT_EQ(rig->CurrentBlendState(), BattleRigCameraBlendState::ORDER_CINEMATIC_BLEND_OUT);
    EXPECT_EQ(pause.PauseSourceCount(), 1) << "the battle waits for the camera's way back";
    // At 3.8 s from the launch the blend out is over, and the cinematic's pause source must have
    // been given back.
    RunSeconds(1.2);
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_FALSE(Get<BattleModel>().IsPaused());
    ASSERT_TRUE(view->CurrentEffect()) << "the set piece plays on in the battle until the order stops";

    cinematics.StopOrderCinematic(HOLD, false);
    // The stop lets the set piece play its end first, so the effect is not expected to be gone
    // right away.
    RunSeconds(1);
    EXPECT_FALSE(view->CurrentEffect()) << "its end has played and it is back in its pool";
}

/// What comes in the way of an order's cinematic.
struct Disturbance
{
    const char* name;
    /// Seconds into the cinematic.
    float at;
    enum
    {
        NOTHING,
        SKIP,
        FOCUS_LOSS_AND_PLAYER_PAUSE,
        SECOND_ORDER,
        /// Its cinematic was seen, and the player has turned cinematics off.
        SECOND_ORDER_WITHOUT_CINEMATIC,
        OUTRO,
        ORDER_STOPPED,
        FORCED_RESUME,
        CAMERA_MOVE_FIRST,
    } what;
};

TEST_F(OrderCinematicTest, FinishedSkippedOverlappedOrCutShortTheCinematicLeavesTheBattleRunningWithOneCamera)
{
    const Disturbance disturbances[] = {
        {"finished", 0, Disturbance::NOTHING},
        {"skipped", 0.5f, Disturbance::SKIP},
        {"focus lost while the player pauses", 1, Disturbance::FOCUS_LOSS_AND_PLAYER_PAUSE},
        {"replaced by a second order", 1, Disturbance::SECOND_ORDER},
        {"replaced by an order that plays no cinematic", 1, Disturbance::SECOND_ORDER_WITHOUT_CINEMATIC},
        {"cut short by the duel", 1, Disturbance::OUTRO},
        {"stopped before its cinematic part is over", 0.8f, Disturbance::ORDER_STOPPED},
        {"after every source was dropped", 1, Disturbance::FORCED_RESUME},
        {"started while the rig camera moves", 0, Disturbance::CAMERA_MOVE_FIRST},
    };
    for (const Disturbance& disturbance : disturbances) {
        SCOPED_TRACE(disturbance.name);
        // Asserted and not just expected, because a pause source or a camera left by one case
        // would make the results of the following ones meaningless.
        ASSERT_EQ(pause.PauseSourceCount(), 0);
        ASSERT_EQ(ActiveKind(), CameraKind::BATTLE);
        if (disturbance.what == Disturbance::CAMERA_MOVE_FIRST) {
            // The move takes 0.3 + 0.5 + 0.3 = 1.1 s and is one frame old when the order is
            // launched, so the two compete for the rig.
            Get<CameraModel>().AddCameraMoveConfig(
                {.lerpInDuration = 0.3f, .stayDuration = 0.5f, .lerpOutDuration = 0.3f});
            RunFrames(1);
        }
        Launch(HOLD, "HOLD");
        EXPECT_EQ(pause.PauseSourceCount(), 1);
        RunSeconds(disturbance.at);
        const bool playerPauses = disturbance.what == Disturbance::FOCUS_LOSS_AND_PLAYER_PAUSE;
        switch (disturbance.what) {
        case Disturbance::SKIP:
            cinematics.cinematicSkipped.Execute();
            break;
        case Disturbance::FOCUS_LOSS_AND_PLAYER_PAUSE:
            // The player's pause and the loss of focus each skip the cinematic that plays.
            pause.UserPauseBattle();
            // The second skip finds the cinematic already skipped. It must not give back the
            // source again, or it would take the player's own pause with it.
            cinematics.cinematicSkipped.Execute();
            break;
        case Disturbance::SECOND_ORDER:
            // The first order is not stopped beforehand. Its pause source has to go back as well,
            // or the count would end at 1.
            Launch(AGAIN, "AGAIN");
            break;
        case Disturbance::SECOND_ORDER_WITHOUT_CINEMATIC:
            // Turned off for this launch only; it is turned on again right after, as the later
            // cases need their cinematics.
            Get<PlayerSessionModel>().SetCinematicEnable(false);
            ASSERT_FALSE(cinematics.ShouldPlayOrderCinematic(HOLD));
            Launch(HOLD, "HOLD");
            Get<PlayerSessionModel>().SetCinematicEnable(true);
            break;
        case Disturbance::OUTRO:
            // The duel is not skipped here, so it too has to be over by itself within the 5 s that
            // follow.
            cinematics.duelSoldierCinematicTriggered.Execute();
            break;
        case Disturbance::ORDER_STOPPED:
            cinematics.StopOrderCinematic(HOLD, false);
            break;
        case Disturbance::FORCED_RESUME:
            // Drops the sources while the cinematic still plays. When the cinematic ends later, it
            // must not give back one that is already gone, so the count has to stay at 0.
            pause.ForceResumeBattle();
            break;
        default:
            break;
        }
        // Long enough for the slowest case: an undisturbed run needs about 3.8 s until the camera
        // is back and the battle resumed.
        RunSeconds(5);
        EXPECT_EQ(pause.PauseSourceCount(), playerPauses ? 1 : 0) << "the cinematic's source went back once";
        EXPECT_EQ(ActiveKind(), CameraKind::BATTLE);
        EXPECT_EQ(rig->CurrentBlendState(), BattleRigCameraBlendState::NONE);
        if (playerPauses) {
            // Has to come before the pause check and the next case, since the player's own source
            // is the one that rightly remains.
            pause.UserResumeBattle();
        }
        EXPECT_FALSE(Get<BattleModel>().IsPaused());

        // Both orders are stopped whichever of them the case launched, so stopping one that does
        // not run must do no harm. The second that follows lets the end of the set piece play.
        for (FxType running : {HOLD, AGAIN}) {
            cinematics.StopOrderCinematic(running, false);
        }
        RunSeconds(1);
        EXPECT_FALSE(view->CurrentEffect());
    }
}

} // namespace
} // namespace Testing
