/*
 * Exercises the small models behind the application's start and session: environment, first
 * session, advertising id, loading state, scenes, session time, pack address and intro video. Much
 * of their state sits in globals such as Preferences, DeploymentSettings and SharedSymbols, so the
 * tests set those before calling a model. The advertising id is the one asynchronous case: a
 * routine waits on the model, a fake host keeps the callback, and the test answers it between
 * frames. Several tests hinge on the order of calls, because a value is fixed at the moment it is
 * first stored or read.
 */
#include "base/tasks/Routine.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/Scene.h"
#include "game/data/application/AbstractGameStateModel.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/bundles/VennicPackUrlModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

using Tessel::ModelState;

/// A platform that has an advertising identifier, and gives it when the test says so.
struct AdvertisingHost final : ApplicationHost
{
    // Holds a reference to the test's own list, so the test can still reach the callbacks after
    // Application has taken ownership of the host.
    explicit AdvertisingHost(std::vector<AdvertisingIdCallback>& pending) : requests(pending) {}

    void OpenUrl(const std::string&) override {}
    void KeepScreenAwake(bool) override {}
    bool IsInternetReachable() const override { return true; }

    // Returning true says that an answer will come through the callback. It is stored and not
    // called, which keeps the model waiting until the test calls it.
    bool RequestAdvertisingId(AdvertisingIdCallback callback) override
    {
        requests.push_back(callback);
        return true;
    }

    std::vector<AdvertisingIdCallback>& requests;
};

class ApplicationModelsTest : public EngineTest
{
protected:
    void AskForAdvertisingId() { StartRoutine(*model, AwaitAdvertisingId()); }

    // The push happens after the await completes, so the size of answers tells whether a wait has
    // ended.
    Task<> AwaitAdvertisingId() { answers.push_back(co_await model->GetAdvertisingIdAsync()); }

    Ref<ApplicationModel> model = New<ApplicationModel>();
    std::vector<std::string> answers;
};

TEST_F(ApplicationModelsTest, OnlyTheExactNameMakesAnEnvironmentProduction)
{
    Global<DeploymentSettings>().qorvservicesProductionUrl = "https://live";
    Global<DeploymentSettings>().qorvservicesTestUrl = "https://test";

    ApplicationModel::SetEnvironmentSwitcherConfig({.environment = "production"});
    EXPECT_EQ(ApplicationModel::BuildId(), "vantor_1.0.0_FULL");
    EXPECT_EQ(ApplicationModel::QorvservicesUrl(), "https://live");
    EXPECT_TRUE(LiveLogger::IsLive());

    // The comparison is case-sensitive: a capital P is enough to get the UAT build id, the test
    // address and a logger that is not live.
    ApplicationModel::SetEnvironmentSwitcherConfig({.environment = "Production"});
    EXPECT_EQ(ApplicationModel::BuildId(), "vantor_1.0.0_UAT");
    EXPECT_EQ(ApplicationModel::QorvservicesUrl(), "https://test");
    EXPECT_FALSE(LiveLogger::IsLive());
}

TEST_F(ApplicationModelsTest, TheFirstSessionEndsOnceAndKeepsItsDay)
{
    // With this flag off, a session outside a device does not count as the first. Setting
    // IS_ON_DEVICE below makes it count.
    Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = false;
    EXPECT_FALSE(ApplicationModel::IsFirstSession());
    Global<SharedSymbols>().IS_ON_DEVICE = true;
    EXPECT_TRUE(ApplicationModel::IsFirstSession());

    // Taken before the clock moves, as the day that must remain stored.
    const std::string firstDay = Time::LocalNow().Format("MM/dd/yyyy");
    ApplicationModel::CompleteFirstSession();
    // Three days later a second completion would write another date if it wrote at all, so the
    // check on the stored day can tell the two calls apart.
    TestClock().Advance(3 * 86400);
    ApplicationModel::CompleteFirstSession();

    EXPECT_FALSE(ApplicationModel::IsFirstSession());
    EXPECT_EQ(Global<Preferences>().GetInt("RA1_QMVR_First_Session"), 1);
    EXPECT_EQ(Global<Preferences>().GetString("RA1_QMVR_First_Session_Day"), firstDay);
}

TEST_F(ApplicationModelsTest, TheWaitForTheAdvertisingIdAlwaysEnds)
{
    AskForAdvertisingId();
    EXPECT_EQ(answers.size(), 1u) << "a platform that refuses answers at once";

    std::vector<AdvertisingIdCallback> requests;
    Global<Application>().SetHost(std::make_unique<AdvertisingHost>(requests));
    // An empty id ends the wait but is not kept, so the second pass asks the host again. The id
    // "ad-7" is kept.
    for (const std::string id : {"", "ad-7"}) {
        const size_t answerCount = answers.size();
        AskForAdvertisingId();
        RunFrames(2);
        // Two frames without an answer must leave the routine waiting.
        EXPECT_EQ(answers.size(), answerCount);
        requests.back()(id, true);
        RunFrames();
    }
    // Answered from the kept id, with no frame run and no third request. That gives four answers
    // in all: the refusal, the empty id, and "ad-7" twice.
    AskForAdvertisingId();

    EXPECT_EQ(answers, (std::vector<std::string>{"", "", "ad-7", "ad-7"}));
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(model->trackingEnabled);
}

TEST_F(ApplicationModelsTest, AGameStateModelWaitsForBothItsDataAndTheGame)
{
    int dataNotices = 0;
    const auto dataFirst = New<AbstractGameStateModel>();
    const auto gameFirst = New<AbstractGameStateModel>();
    for (const auto& waiting : {dataFirst, gameFirst}) {
        waiting->dataLoaded.Bind({model.Get(), [&](ModelState) { ++dataNotices; }});
    }

    dataFirst->SetDataLoaded(true);
    dataFirst->SetState(ModelState::READY);
    // The READY state is held back while the game is not loaded, and it takes effect once
    // SetGameLoaded arrives.
    EXPECT_EQ(dataFirst->State(), ModelState::INITALIZE);
    dataFirst->SetGameLoaded(true);
    gameFirst->SetGameLoaded(true);
    gameFirst->SetDataLoaded(true);

    EXPECT_EQ(dataFirst->State(), ModelState::READY);
    EXPECT_EQ(gameFirst->State(), ModelState::READY);
    // Both models share this counter and each got its data, yet one notice arrives: one of the two
    // orders passes without it.
    EXPECT_EQ(dataNotices, 1);
}

TEST_F(ApplicationModelsTest, ASecondSceneOfOneNameIsReportedAndTheFirstStays)
{
    const auto scenes = New<SceneModel>();
    std::string notices;
    scenes->sceneLoadCompleted.Bind({model.Get(), [&](const std::string& name) { notices += "+" + name; }});
    scenes->sceneUnloaded.Bind({model.Get(), [&](const std::string& name) { notices += "-" + name; }});
    const auto first = New<Scene>("Hub");

    scenes->SceneLoaded(*first);
    // Another object with the same name. It is reported and not stored, but its load is still
    // announced, hence the second "+Hub".
    scenes->SceneLoaded(*New<Scene>("Hub"));
    // No scene of this name was loaded, and the unload is announced all the same.
    scenes->UnloadScene("Store");

    EXPECT_EQ(console.Take("Can't add scene Hub because already added"), 1);
    EXPECT_EQ(notices, "+Hub+Hub-Store");
    EXPECT_TRUE(scenes->LoadedScenes().At("Hub") == first);
}

TEST_F(ApplicationModelsTest, SessionSecondsRoundHalvesToEven)
{
    const auto lifetime = New<LifetimeModel>();
    // 12.5 and 13.5 are exact in binary, so they are true halves: one goes down to 12 and the
    // other up to 14, the even neighbour each time. 12.6 rounds to the nearest as usual.
    for (const auto [elapsed, expected] : {std::pair(12.5f, 12), {12.6f, 13}, {13.5f, 14}}) {
        lifetime->sessionStartTime = Time::Now() - elapsed;
        EXPECT_EQ(lifetime->ElapsedSecondsSinceSessionStart(), expected);
    }
}

TEST_F(ApplicationModelsTest, ThePackAddressIsFilledInAsItArrives)
{
    const auto pack = New<VennicPackUrlModel>();
    pack->SetCategory("PROD");
    EXPECT_EQ(pack->Id(), "Android/url");

    New<ObjectSynchronizer>()->SyncObject(*pack, R"({"url": "https://packs/{CATEGORY}/{PLATFORM}/latest"})");
    // The placeholders were replaced when the text was synchronized, so a later category does not
    // change the address. The category must be set before the data arrives.
    pack->SetCategory("DEV");
    EXPECT_EQ(pack->Url(), "https://packs/PROD/Android/latest");
}

TEST_F(ApplicationModelsTest, TheForcedIntroIsDecidedAtLaunch)
{
    Global<Preferences>().SetInt("RA1_QMVR_Force_Intro_Video", 1);
    const auto video = New<VideoPlayerModel>();
    // The preference is read when the model is constructed; clearing it afterwards has no effect
    // on the answer.
    Global<Preferences>().SetInt("RA1_QMVR_Force_Intro_Video", 0);
    EXPECT_TRUE(VideoPlayerModel::IsForceIntroVideo());
}

} // namespace
} // namespace Halberd
