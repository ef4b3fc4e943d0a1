/*
 * Plays the flash and the skip hint of the battle's cinematic scene by firing the signals of the
 * cinematic service or adding a flash to the model, and then reads the views' state. The flash
 * walks through delay, stay and fade as time passes, so the tests step it with short runs and look
 * at its state, colour and visibility in between. The hint follows the signals at once and is
 * checked without running a frame.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/ui/cinematics/CinematicFlashView.h"
#include "game/ui/cinematics/SkipCinematicCanvasView.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using FlashState = CinematicFlashStateEnum;

/// The flash and the skip hint as the cinematic scene carries them.
class CinematicOverlayTest : public ArenaBattleTest
{
protected:
    // The member "effect" is created by its initializer before this body runs, so it can be placed
    // here. The flash is left null if the scene has none, and the tests that use it assert it
    // first.
    CinematicOverlayTest()
    {
        EXPECT_TRUE(LoadScene("InBattle_Cinematic"));
        const std::vector<CinematicFlashView*> flashes = Global<Scenes>().FindComponents<CinematicFlashView>();
        EXPECT_EQ(flashes.size(), 1u);
        flash = flashes.empty() ? nullptr : flashes[0];
        effect.transform.SetPosition({1, 0, 1});
    }

    bool IsFlashShown() const { return flash->_root->IsActiveInHierarchy(); }
    Color FlashColor() const { return flash->_flashImage->GetColor(); }

    // Looks the view up at each call and takes the first one, so the scene must hold at least one.
    SceneObject& Hint() const { return *Global<Scenes>().FindComponents<SkipCinematicCanvasView>()[0]->_root; }

    Handle<CinematicFlashView> flash;
    SceneObject& effect = SceneObject::Create("OrderEffect");
};

TEST_F(CinematicOverlayTest, AFlashHoldsItsColourThenFadesToBlackAndGoesAndASkipEndsItAtOnce)
{
    ASSERT_TRUE(flash);
    EXPECT_FALSE(IsFlashShown());
    auto& cinematics = Get<BattleCinematicModel>();
    // The phases last 0.2, 0.3 and 0.4 seconds, 0.9 in all. The steps below land at about 0.3,
    // inside the stay from 0.2 to 0.5; at about 0.8, inside the fade from 0.5 to 0.9; and at about
    // 1.2, past the end.
    cinematics.AddCinematicFlashConfig({.flashDelayDuration = 0.2f,
                                        .flashStayDuration = 0.3f,
                                        .flashOutDuration = 0.4f,
                                        .flashOutCurve = Curve::Linear(0, 0, 1, 1)});
    RunFrames(1);
    EXPECT_EQ(flash->CurrentState(), FlashState::DELAYING);
    // The flash's root is already active during the delay, before the colour is due.
    EXPECT_TRUE(IsFlashShown());
    RunSeconds(0.3);
    EXPECT_EQ(flash->CurrentState(), FlashState::FLASHING_STAY);
    EXPECT_EQ(FlashColor(), Color::WHITE);
    RunSeconds(0.5);
    EXPECT_EQ(flash->CurrentState(), FlashState::FLASHING_OUT);
    // Strictly between white and black, which proves that the fade is under way and not jumping
    // from one to the other.
    EXPECT_LT(FlashColor().r, 1.0f);
    EXPECT_GT(FlashColor().r, 0.0f);
    RunSeconds(0.4);
    EXPECT_EQ(flash->CurrentState(), FlashState::NONE);
    EXPECT_FALSE(IsFlashShown());
    EXPECT_EQ(FlashColor(), Color(0, 0, 0, 1)) << "the image is black whenever the flash is hidden";

    // Stay and fade last 5 seconds each, so when the flash is gone a frame after the skip, the
    // skip must have ended it.
    cinematics.AddCinematicFlashConfig({.flashStayDuration = 5, .flashOutDuration = 5});
    RunFrames(2);
    EXPECT_EQ(FlashColor(), Color::WHITE) << "without a delay the flash starts full";
    Get<BattleCinematicService>().cinematicSkipped.Execute();
    RunFrames(1);
    EXPECT_FALSE(IsFlashShown());
}

TEST_F(CinematicOverlayTest, AnOrderCinematicThatEndsByItselfFlashesBrieflyAndOneThatIsSkippedDoesNot)
{
    ASSERT_TRUE(flash);
    auto& service = Get<BattleCinematicService>();
    // The second argument tells whether the cinematic was skipped. This case comes first, because
    // the flash of the other one would still be showing and spoil the check.
    service.orderCinematicCameraStopped.Execute(effect.transform, true);
    RunFrames(1);
    EXPECT_FALSE(IsFlashShown());

    service.orderCinematicCameraStopped.Execute(effect.transform, false);
    RunFrames(1);
    EXPECT_EQ(FlashColor(), Color::WHITE);
    // The stay is over within 0.15 seconds, which is what makes this flash a brief one.
    RunSeconds(0.15);
    EXPECT_EQ(flash->CurrentState(), FlashState::FLASHING_OUT);
    // Colour and visibility are checked at different times: the image can be black already while
    // the flash is still fading, so the root is looked at 0.3 seconds later.
    RunSeconds(0.1);
    EXPECT_EQ(FlashColor(), Color(0, 0, 0, 1)) << "the fade's curve is black at 0.3 of its elapsed fraction";
    RunSeconds(0.3);
    EXPECT_FALSE(IsFlashShown());
}

TEST_F(CinematicOverlayTest, TheSkipHintShowsWhileTheIntroTheDuelOrADueOrderCinematicPlays)
{
    auto& service = Get<BattleCinematicService>();
    EXPECT_FALSE(Hint().IsActiveSelf());
    // The intro needs a key that exists in the configuration, and the stop signal below is given
    // the same one.
    const ArenaCinematicInfo intro{.cinematicKey =
                                       GameAccessor::GetModel<ArenaConfigModel>()->cinematicsById.Keys().front()};
    service.soldiersIntroCinematicTriggered.Execute(intro);
    EXPECT_TRUE(Hint().IsActiveSelf());
    service.soldiersIntroCinematicStopped.Execute(intro.cinematicKey);
    EXPECT_FALSE(Hint().IsActiveSelf());

    service.duelSoldierCinematicTriggered.Execute();
    EXPECT_TRUE(Hint().IsActiveSelf());
    service.duelSoldierCinematicStopped.Execute();
    EXPECT_FALSE(Hint().IsActiveSelf());

    // The hint depends on the order's cinematic being due. Asserting it first keeps a change in
    // that rule from looking like a fault of the hint.
    ASSERT_TRUE(service.ShouldPlayOrderCinematic(FxType::ORDER_HOLD_ACTIVATION));
    service.orderCinematicTriggered.Execute({}, FxType::ORDER_HOLD_ACTIVATION, "HOLD");
    EXPECT_TRUE(Hint().IsActiveSelf());
    // For an order it is the stop of the camera that takes the hint away, here with a cinematic
    // that ran to its end.
    service.orderCinematicCameraStopped.Execute(effect.transform, false);
    EXPECT_FALSE(Hint().IsActiveSelf());
}

} // namespace
} // namespace Testing
