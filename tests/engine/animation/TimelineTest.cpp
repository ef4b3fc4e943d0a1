/*
 * Plays a timeline of three clips on an animated figure and checks its objects as time runs on.
 * The fixture binds the names that clips target to the arm and the leg and starts the director, so
 * each test begins at time zero of a running timeline. The called method and the stopped event
 * both write to the Journal, so one Take shows what happened and in which order.
 */
#include "AnimationTest.h"
#include "engine/animation/timeline/TimelineDirector.h"

namespace Testing {
namespace {

class TimelineTest : public AnimationTest
{
protected:
    TimelineTest()
    {
        content.Mount({{"Moves.clips.yaml", "Rise: {objects: {.: {position.y: {0: 0, 2: 2, blend: LINEAR}}}}"},
                       {"Intro.asset.yaml", R"(
            Timeline:
              clips:
                - {$type: TimelineAnimation, target: actor, clip: Moves#Rise, start: 1, duration: 1.5}
                - {$type: TimelineActivation, target: light, start: 1, duration: 1}
                - {$type: TimelineCall, method: Say, argument: go, start: 0.5})"}});
        leg.SetActive(false);
        director.timeline = Resources::Require<Timeline>("Intro");
        director.references = {{"actor", &arm}, {"light", &leg}};
        director.stopped.Add([](TimelineDirector&) { Journal::Note("stopped"); });
        director.Play();
    }

    TimelineDirector& director = figure.AddComponent<TimelineDirector>();
};

TEST_F(TimelineTest, ClipsPlayInTheirStretchesAndAPauseHoldsThem)
{
    RunSeconds(0.9);
    EXPECT_EQ(Journal::Take(), "go");
    EXPECT_FALSE(leg.IsActiveSelf());

    // 1.5 s in, Rise has run for 0.5 s at one unit a second, so y is 0.5 and has to stay there
    // through the pause.
    RunSeconds(0.6);
    director.Pause();
    RunSeconds(5);
    EXPECT_NEAR(arm.transform.LocalPosition().y, 0.5f, 0.05f);
    EXPECT_TRUE(leg.IsActiveSelf());

    director.Resume();
    // The clip gets 1.5 s of the 2 s that its curve lasts, so the arm rests at 1.5 and not at 2.
    RunSeconds(2);
    EXPECT_NEAR(arm.transform.LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_FALSE(leg.IsActiveSelf());
    EXPECT_EQ(Journal::Take(), "stopped");

    director.Resume();
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(TimelineTest, AMissingReferenceIsReportedOnceAndStoppingEndsTheRunningClips)
{
    director.references.Remove("actor");
    RunSeconds(1.5);
    EXPECT_EQ(console.Take("has no reference 'actor'"), 1);
    // At 1.5 s the light's stretch from 1 to 2 is still open, so disabling the director has to
    // close it.
    director.SetEnabled(false);
    EXPECT_FALSE(leg.IsActiveSelf());
    EXPECT_EQ(Journal::Take(), "go stopped");
}

} // namespace
} // namespace Testing
