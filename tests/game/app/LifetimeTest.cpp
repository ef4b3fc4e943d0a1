/*
 * Checks how a launched game restarts, counts play time and lets go of unused assets. The fixture
 * brings the game through a whole launch before a test body begins, so tests start with a ready
 * context and no restart pending. They then change states, send focus and memory signals or move
 * the clock, and read the result from the models, the engine's scenes and the console.
 */
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneAsset.h"
#include "engine/scene/Scenes.h"
#include "framework/tessel/AbstractContext.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

/// A launched game whose scenes are empty, but for the context.
class LifetimeTest : public Testing::GameTest
{
protected:
    // The base fixture holds back the context because the launch itself has to bring it. The scene
    // resources must be registered before the launch state is set.
    LifetimeTest() : GameTest(ContextStart::LATER)
    {
        UseEmptyScenes();
        AddResources({{"HubContext.scene",
                       R"({"objects": [{"name": "Context", "components": [{"$type": "GameContextProxy"}]}]})"}});
        scenes.LoadNow("Game");
        States().SetLaunchState();
        AwaitLaunch();
    }

    void AwaitLaunch()
    {
        const LifetimeModel& lifetime = Get<LifetimeModel>();
        // Readiness alone is not enough, as the context from before a restart may still report
        // ready.
        EXPECT_TRUE(RunUntil([&] { return !lifetime.isRestarting && Get<TesselStateModel>().IsTesselReady(); }));
    }

    void StayAway(double seconds)
    {
        // No frame runs in between, so the absence shows only as a clock difference on return.
        Global<Application>().NotifyFocusChanged(false);
        TestClock().Advance(seconds);
        Global<Application>().NotifyFocusChanged(true);
    }

    Scenes& scenes = Global<Scenes>();
};

TEST_F(LifetimeTest, ARestartInTheMiddleOfSceneChangesLeavesAFreshLaunch)
{
    scenes.framesPerOperation = 3;
    // At three frames per scene operation, 0 to 7 frames place the restart before, within and
    // after the first operations.
    for (int frames = 0; frames < 8; ++frames) {
        const Handle<Tessel::AbstractContext> oldContext = Tessel::AbstractContextAccessor::Context();
        States().ChangeState<StoreState>();
        RunFrames(frames);
        States().ChangeState<GachaStoreState>();
        GameAccessor::Dispatch(RestartApplicationCommand());
        // The second request must join the first: the message is expected once per round.
        GameAccessor::Dispatch(RestartApplicationCommand());
        RunFrames();
        AwaitLaunch();
        RunFrames(10);

        EXPECT_FALSE(oldContext);
        EXPECT_TRUE(States().IsCurrentState<InitState>());
        EXPECT_EQ(Get<SceneModel>().LoadedSceneNames(), (std::vector<std::string>{"HubContext", "Popup"}));
        // The two listed scenes and "Game", which the fixture loaded.
        EXPECT_EQ(scenes.All().size(), 3);
        EXPECT_EQ(console.Take("Restarting the application."), 1);
    }
}

TEST_F(LifetimeTest, FiveMinutesInTheBackgroundRestart)
{
    StayAway(299);
    // Absences are not added up: 299 + 299 = 598 seconds cause no restart, a single 301 does.
    StayAway(299);
    EXPECT_FALSE(Get<LifetimeModel>().isRestarting);
    StayAway(301);
    EXPECT_TRUE(Get<LifetimeModel>().isRestarting);
    AwaitLaunch();

    Global<Application>().NotifyFocusChanged(true);
    EXPECT_FALSE(Get<LifetimeModel>().isRestarting);
}

TEST_F(LifetimeTest, PlayTimeIsCountedOnceHoweverOftenTheSessionStops)
{
    std::vector<GameStopCause> stops;
    const auto onStop = Delegate<void(GameStopCause)>::Unowned([&](GameStopCause cause) { stops.push_back(cause); });
    Get<LifetimeModel>().sessionStop.Bind(onStop);
    TestClock().frameTime = 0.25;
    RunSeconds(20);
    States().ChangeState<NetworkConnectionState>();
    States().ChangeState<HUBState>();

    RunSeconds(700);
    Global<Application>().NotifyLowMemory();
    StayAway(0);
    RunSeconds(10);
    Global<Application>().NotifyQuit();
    Get<LifetimeModel>().sessionStop.Unbind(onStop);

    using enum GameStopCause;
    EXPECT_EQ(stops, (std::vector{NoActivity, AppCrashed, AppPaused, AppClosed}));
    // Of 20 + 700 + 10 seconds, the 20 before the state changes do not count.
    EXPECT_NEAR(Global<Preferences>().GetInt(PrefHelper::PLAYTIME), 710, 1);
}

TEST_F(LifetimeTest, UnusedAssetsGoAfterAMarkedStatesScenes)
{
    // The handle does not keep the asset alive.
    const Handle<SceneAsset> unused = Resources::Load<SceneAsset>("Sandbox");
    States().ChangeState<SettingsState>();
    RunFrames(3);
    States().ChangeState<StoreState>();
    RunFrames(4);
    States().ChangeState<SettingsState>();
    RunFrames();
    EXPECT_TRUE(unused);

    RunFrames(3);
    EXPECT_FALSE(unused);
}

} // namespace
} // namespace Halberd
