/*
 * Drives loading-time measures through start, pause, stop and send, and checks which of them reach
 * kpiMeasured, under which name and with which counter. The fixture notes each report in order,
 * and refused calls are recognised by their console message. A measure for the game's own loading
 * runs from the creation of the context, without a test having started it.
 */
#include "game/presentation/loading-times/KPITrackingService.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/device/LoadingTime.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

class KPITrackingServiceTest : public Testing::GameTest
{
protected:
    KPITrackingServiceTest()
    {
        // The listener sits on the model of the present context, so a test that replaces the
        // context has to bind it again.
        Get<TrackingModel>().kpiMeasured.Bind({&Get<KPITrackingService>(), [this](const LoadingTime& time) {
                                                   reported.emplace_back(time.Name(), time.Counter());
                                               }});
    }

    std::vector<std::pair<std::string, int>> reported;
};

TEST_F(KPITrackingServiceTest, OnlyARunningMeasureIsReported)
{
    KPITrackingService& times = Get<KPITrackingService>();
    times.TryStopAndSend("NEVER_STARTED");
    times.StartMeasuring("STORE");
    times.PauseMeasuring("STORE");
    times.TryStopAndSend("STORE");
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(console.Take("STORE: Can't stop. It is not running."), 1);

    // A second start measures from zero, and counts.
    times.StartMeasuring("STORE");
    times.TryStopAndSend("STORE");
    times.TryStopAndSend(TrackingHelper::LOADING_TIMES_LOADING_GAME);
    // STORE counts its starts, not its reports: the paused first start was never sent, yet the
    // second is reported as 2.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{"STORE", 2}, {"LOADING_GAME", 1}}));
}

TEST_F(KPITrackingServiceTest, AMeasureStoppedWithoutSendingIsNeverReported)
{
    KPITrackingService& times = Get<KPITrackingService>();
    times.StopMeasuring("NEVER_STARTED");
    times.StartMeasuring("STORE");
    times.StopMeasuring("STORE");
    EXPECT_TRUE(reported.empty());

    times.TryStopAndSend("STORE");
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(console.Take("STORE: Can't stop. It is not running."), 1) << "the measure has stopped already";
}

TEST_F(KPITrackingServiceTest, ANewContextResetsTheMeasuresAndTimesTheGameAgain)
{
    Get<KPITrackingService>().StartMeasuring("SOLDIER_SHEET");
    Get<KPITrackingService>().PauseMeasuring("SOLDIER_SHEET");

    Global<Scenes>().FindObject("Context")->Destroy();
    // Lets the old context go before CreateContext() builds the next one.
    RunFrames();
    CreateContext();
    KPITrackingService& times = Get<KPITrackingService>();
    Get<TrackingModel>().kpiMeasured.Bind(
        {&times, [this](const LoadingTime& time) { reported.emplace_back(time.Name(), time.Counter()); }});

    // The measure was paused in the old context. Had it been carried over, it could be continued
    // here; the refusal shows that it was not.
    times.ContinueMeasuring("SOLDIER_SHEET");
    EXPECT_EQ(console.Take("SOLDIER_SHEET: Can't contionue."), 1);
    times.TryStopAndSend(TrackingHelper::LOADING_TIMES_LOADING_GAME);
    // The counter outlives the context although the measures do not: the first context started
    // this measure once, the second makes it 2.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{"LOADING_GAME", 2}}));
}

} // namespace
} // namespace Halberd
