/*
 * Checks when a tracking event reaches the online services, and which mission name a battle
 * context gives. The service tests use one finished loading measure as the source of an event, let
 * frames pass and then read what was sent. Whether the services start before or after the measure,
 * fail, or run in the editor decides if the event waits, goes out or is lost. The last test does
 * without the fixture and calls the lookup on two models filled by hand.
 */
#include "game/tracking/TrackingService.h"

#include "engine/logging/SharedSymbols.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/events/EventModel.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/tracking/TrackerHelper.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class TrackingServiceTest : public Testing::TrackingTest
{
protected:
    // Starts and stops the same measure within one call, so one call stands for one event. The
    // time measured varies, which is why the tests ask only that it is a number.
    static void MeasureStore()
    {
        Get<KPITrackingService>().StartMeasuring(TrackingHelper::LOADING_TIMES_STORE);
        Get<KPITrackingService>().TryStopAndSend(TrackingHelper::LOADING_TIMES_STORE);
    }
};

TEST_F(TrackingServiceTest, AnEventWaitsForTheOnlineServicesAndIsSentOnceTheyStart)
{
    MeasureStore();
    RunFrames(3);
    EXPECT_TRUE(SentNames().empty());

    StartOnlineServices();
    RunFrames();
    const std::vector<Json> sent = Sent("LOADING_KPI");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].At("loading_kpi").AsText(), "STORE");
    EXPECT_EQ(sent[0].At("first_time").AsText(), "T");
    EXPECT_TRUE(sent[0].At("loading_time").IsNumber());

    // Once they run, an event goes at the next frame.
    MeasureStore();
    RunFrames();
    ASSERT_EQ(Sent("LOADING_KPI").size(), 2u);
    // The flag is "T" for the first measure of the store and "F" for the next one, so the order of
    // the two calls matters.
    EXPECT_EQ(Sent("LOADING_KPI")[1].At("first_time").AsText(), "F");
}

TEST_F(TrackingServiceTest, AnEventIsDroppedWhenTheOnlineServicesFail)
{
    MeasureStore();
    // One measure comes before the failed start and one after it, so both a waiting event and a
    // late one must be dropped.
    StartOnlineServices(false);
    MeasureStore();
    RunFrames(2);
    console.Take("Login failed");

    // An event still held back could go out once the services are reachable, so the unsent count
    // has to be zero as well.
    services->SetReachable(true);
    EXPECT_EQ(services->UnsentCount(), 0u);
    EXPECT_TRUE(SentNames().empty());
}

TEST_F(TrackingServiceTest, NoEventLeavesTheEditor)
{
    Global<SharedSymbols>().IS_IN_EDITOR = true;
    StartOnlineServices();
    MeasureStore();
    RunFrames(2);
    EXPECT_TRUE(SentNames().empty());
}

TEST_F(TrackingServiceTest, ASoftRestartBuildsANewSetOfTrackersOnceTheContextIsReadyAgain)
{
    StartOnlineServices();
    Game::Instance().Reset();
    // No new context exists yet, so this measure finds no trackers, although the services were
    // started before the reset.
    MeasureStore();
    RunFrames();
    EXPECT_TRUE(Sent("LOADING_KPI").empty());

    // The disposed set hears nothing, and the new one all: one stopped measure gives one event.
    Global<Scenes>().FindObject("Context")->Destroy();
    RunFrames();
    CreateContext();
    MeasureStore();
    RunFrames();
    EXPECT_EQ(Sent("LOADING_KPI").size(), 1u);
}

TEST(TrackerHelperTest, GivesTheMissionAsTheEventsNameIt)
{
    CampaignsConfigModel campaigns;
    const auto mission = New<MissionConfig>();
    mission->referenceId = "chapter1_mission2";
    campaigns.missionsById.Set(12, mission);
    EventModel events;
    const auto eventMission = New<EventMissionConfig>();
    eventMission->missionId = 3004;
    events.idToMissionConfig.Set(30, eventMission);

    // The mode picks the model to search: 12 is a campaign mission, yet as an event it gives an
    // empty name. A campaign mission gives its reference id, while event entry 30 gives the number
    // in its config, 3004, as text.
    const struct
    {
        BattleContext context;
        std::string missionId;
    } cases[] = {
        {{GameMode::PVP, 12}, "PVP"},      {{GameMode::CAMPAIGN, 12}, "chapter1_mission2"},
        {{GameMode::CAMPAIGN, 13}, ""},    {{GameMode::EVENT, 30}, "3004"},
        {{GameMode::EVENT, 12}, ""},       {{GameMode::GUILD_PVP, 12}, ""},
        {{GameMode::PVP_DEFENSE, 12}, ""},
    };
    for (const auto& [context, missionId] : cases) {
        EXPECT_EQ(TrackerHelper::GetMissionId(context, &campaigns, &events), missionId) << context.missionId;
        // Without models only PVP keeps its name, as it is the one case here that needs no lookup.
        EXPECT_EQ(TrackerHelper::GetMissionId(context, nullptr, nullptr),
                  context.mode == GameMode::PVP ? missionId : "");
    }
}

} // namespace
} // namespace Halberd
