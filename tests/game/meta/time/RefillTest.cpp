/*
 * Tests how items and event attempts come back over time. RunRefillPass compares a snapshot of
 * quantities and dates with the end dates kept from earlier passes, and returns the refills due
 * and the seconds left. RefillWorker runs such passes on published snapshots, and RefillApplier
 * adds the resulting refills to the player. The free tests feed fixed times to single passes and
 * to the worker, while the Refills fixture mostly runs the whole game on a virtual clock. End
 * dates are the state that passes share, so the order of passes matters.
 */
#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/meta/time/RefillApplier.h"
#include "game/meta/time/RefillPass.h"
#include "game/meta/time/RefillWorker.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

constexpr uint32_t ENERGY = 775435253;
// A fixed moment, so every expected date and remaining time below can be worked out by hand.
const DateTime NOW{2026, 3, 2, 12};

// Cap 5 and a step of 60 seconds are the basis of the sums in the pass tests. The date is the end
// of the running refill, not its start.
ItemRefillSnapshot Energy(int quantity, std::string refillDate)
{
    return {
        .itemId = ENERGY, .quantity = quantity, .cap = 5, .regenTimeInSec = 60, .refillDate = std::move(refillDate)};
}

RefillSnapshot At(DateTime now, std::vector<ItemRefillSnapshot> items)
{
    // Server time and player time are the same here. The event test below sets them apart to show
    // which one counts.
    return {.serverUtcNow = now, .playerNow = now, .items = std::move(items)};
}

TEST(RefillPass, AnItemBelowItsCapCatchesUpOneStepAPassAndStopsAtTheCap)
{
    RefillEndDates endDates;
    // The refill ended 170 seconds ago. Each pass grants one refill and moves the end on by 60
    // seconds, to 110 ago, 50 ago and then 10 ahead, so the fourth pass has nothing to grant.
    const std::string threeStepsAgo = NOW.AddSeconds(-170).ToIsoText();

    std::vector<int> refillsPerPass;
    for (int pass = 0; pass < 4; ++pass) {
        // The snapshot is the same each time and its quantity stays at 1, so progress from pass to
        // pass lives in endDates alone.
        refillsPerPass.push_back(Count(RunRefillPass(At(NOW, {Energy(1, threeStepsAgo)}), endDates).refills));
    }
    EXPECT_EQ(refillsPerPass, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(endDates.byItemId.At(ENERGY), NOW.AddSeconds(10));

    // At the cap the item reports NO_REFILL and its stored end date is dropped. If that date
    // stayed, the next drop below the cap would count from it instead of from the server's new
    // date.
    const RefillPassResult atCap = RunRefillPass(At(NOW, {Energy(5, threeStepsAgo)}), endDates);
    EXPECT_TRUE(atCap.refills.empty());
    EXPECT_EQ(atCap.itemTimesLeft, (std::vector<std::pair<uint32_t, float>>{{ENERGY, TimeModel::NO_REFILL}}));
    EXPECT_FALSE(endDates.byItemId.Contains(ENERGY));

    // Below the cap again, the refill ends on the server's date once more.
    const RefillPassResult below = RunRefillPass(At(NOW, {Energy(4, NOW.AddSeconds(40).ToIsoText())}), endDates);
    EXPECT_TRUE(below.refills.empty());
    EXPECT_EQ(below.itemTimesLeft, (std::vector<std::pair<uint32_t, float>>{{ENERGY, 40}}));
}

TEST(RefillPass, AnUnreadableOrMissingRefillDateStartsNoRefill)
{
    ConsoleCapture console{ConsoleCapture::Terminal::MUTE};
    RefillEndDates endDates;
    // Without a usable date there is no end to count towards, so the item is left out of the times
    // altogether rather than reported as NO_REFILL. The text that cannot be parsed is also logged
    // with the item's id.
    EXPECT_TRUE(RunRefillPass(At(NOW, {Energy(1, "")}), endDates).itemTimesLeft.empty());
    EXPECT_TRUE(RunRefillPass(At(NOW, {Energy(1, "yesterday")}), endDates).itemTimesLeft.empty());
    EXPECT_EQ(console.Take("Cannot parse refill initial date for item 775435253 => yesterday"), 1);
    EXPECT_FALSE(endDates.byItemId.Contains(ENERGY));
}

TEST(RefillPass, AnEventsFirstRefillEndsOnTheNextMultipleOfItsRate)
{
    struct Case
    {
        double secondsSinceStart;
        double secondsAhead;
    };
    // With a rate of 600, 1000 seconds since the start leave 200 until 1200. Exactly 1200 counts
    // as passed, so the next end is 1800, a full 600 ahead. At 1000.3 the remaining 199.7 seconds
    // lose their fraction and give 199.
    for (const Case& test : {Case{1000, 200}, Case{1200, 600}, Case{1000.3, 199}}) {
        const DateTime start = NOW.AddSeconds(-test.secondsSinceStart);
        EXPECT_EQ(FirstEventRefillEnd(start, NOW, 600), NOW.AddSeconds(test.secondsAhead)) << test.secondsSinceStart;
    }
}

TEST(RefillPass, AnEventThatCannotBeRefilledLosesItsRefill)
{
    const EventRefillSnapshot event{.eventId = 7,
                                    .canBeRefilled = true,
                                    .isTimeZoneGlobal = true,
                                    .startingTime = NOW.AddSeconds(-1000).ToIsoText(),
                                    .refreshRate = 600};
    // The player's clock is five hours ahead, but the event is global and must follow server time:
    // 1000 seconds have passed, so 200 are left.
    RefillSnapshot snapshot{.serverUtcNow = NOW, .playerNow = NOW.AddHours(5), .events = {event}};
    RefillEndDates endDates;
    EXPECT_EQ(RunRefillPass(snapshot, endDates).eventTimesLeft, (std::vector<std::pair<uint32_t, float>>{{7, 200}}));

    // Server time reaches the stored end exactly, and that is already enough for the refill to
    // fall due.
    snapshot.serverUtcNow = NOW.AddSeconds(200);
    EXPECT_EQ(RunRefillPass(snapshot, endDates).refills,
              (std::vector<RefillContext>{{.IsEvent = true, .RefillId = 7}}));

    // Losing the right to refill clears the stored end date too, just as reaching the cap does for
    // an item.
    snapshot.events[0].canBeRefilled = false;
    EXPECT_EQ(RunRefillPass(snapshot, endDates).eventTimesLeft,
              (std::vector<std::pair<uint32_t, float>>{{7, TimeModel::NO_REFILL}}));
    EXPECT_FALSE(endDates.byEventId.Contains(7));
}

/// On the real clock as in lock step, a pulse gives one more pass over the snapshot published with it, and the wait
/// that follows ends once that pass has handed its result back.
TEST(RefillWorker, APulsedPassSeesTheLatestSnapshotBeforeTheWaitEnds)
{
    for (const bool isLockStep : {false, true}) {
        SCOPED_TRACE(isLockStep ? "lock step" : "real clock");
        RefillWorker worker(isLockStep);
        EventRefillSnapshot event{.eventId = 7,
                                  .canBeRefilled = false,
                                  .isTimeZoneGlobal = true,
                                  .startingTime = NOW.AddSeconds(-1000).ToIsoText(),
                                  .refreshRate = 600};
        RefillSnapshot full{.serverUtcNow = NOW, .playerNow = NOW, .events = {event}};
        // Published before the start, so that the first pass already has a snapshot to work on.
        worker.Publish(full);
        worker.Start();
        // The first pulse may come while the pass of the start is still under way.
        for (int pulse = 0; pulse < 4; ++pulse) {
            // The flag flips with each pulse, beginning with the opposite of the snapshot used at
            // the start. A pass over an outdated snapshot would therefore give the wrong time and
            // be noticed.
            event.canBeRefilled = pulse % 2 == 0;
            RefillSnapshot snapshot{.serverUtcNow = NOW, .playerNow = NOW, .events = {event}};
            // The snapshot has to be published before the pulse, since the pulse asks for a pass
            // over whatever is published by then.
            worker.Publish(snapshot);
            worker.Pulse();
            worker.WaitUntilIdle();
            const std::vector<RefillPassResult> results = worker.TakeResults();
            ASSERT_FALSE(results.empty()) << pulse;
            const float expected = event.canBeRefilled ? 200 : TimeModel::NO_REFILL;
            // Only the last result counts, because the list may also hold the result of the pass
            // made at the start. The time returns to 200 whenever refills are allowed again, as
            // the end is worked out afresh from the event's start.
            EXPECT_EQ(results.back().eventTimesLeft, (std::vector<std::pair<uint32_t, float>>{{7, expected}})) << pulse;
        }
        worker.Stop();
    }
}

class Refills : public GameTest
{
protected:
    Refills()
    {
        // One step a minute adds 3 up to a cap of 5. As 5 is no multiple of 3, the last step has
        // to go past the cap.
        Get<ItemsConfigModel>().itemRefreshesById.Set(
            ENERGY, {.maxValue = 5, .frequence = ItemRefreshFrequence::Minute, .interval = 1, .amount = 3});
        player.itemStock.itemIdToQuantity.Set(ENERGY, 0);
        date.SetServerUTC(NOW.ToIsoText());
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    DateModel& date = Get<DateModel>();
};

TEST_F(Refills, EnergyRefillsToItsCapOnTheVirtualClock)
{
    // The first refill ends after 30 seconds, sooner than a full step, as if the minute had begun
    // before the game was started.
    player.itemIdToRefillDate.Set(ENERGY, NOW.AddSeconds(30).ToIsoText());
    FinishStartup();
    RunSeconds(29);
    EXPECT_EQ(player.GetItemQuantity(ENERGY), 0);
    EXPECT_NEAR(Get<TimeModel>().GetItemRefillRemainingTime(ENERGY), 1, 1.01);

    // At 31 seconds the first step has brought 3, and at 91 the second brings 6, since 3 was still
    // below the cap. From then on the item is full, and two more minutes add nothing.
    RunSeconds(2);
    EXPECT_EQ(player.GetItemQuantity(ENERGY), 3);
    RunSeconds(60);
    EXPECT_EQ(player.GetItemQuantity(ENERGY), 6);
    RunSeconds(120);
    EXPECT_EQ(player.GetItemQuantity(ENERGY), 6);
    EXPECT_FALSE(Get<TimeModel>().HasItemRefill(ENERGY));
}

/// Attempts spent from full, as five auto-wins at once spend them: the screen that spent them shows the countdown in
/// the same frame, before the clock's next pass.
TEST_F(Refills, AttemptsSpentFromFullCountDownAtOnce)
{
    const Ref<EventConfig> config = New<EventConfig>();
    EventConfig& event = *config;
    event.eventId = 7;
    event.payEnergy = EventEnergyCost::FEE;
    // Five of five attempts are held, so no refill may be running until some are spent.
    event.energy = 5;
    event.startEnergy = 5;
    event.refreshEnergy = 1;
    event.refreshRate = 3600;
    event.isTimeZoneGlobal = true;
    event.startingTime = NOW.AddSeconds(-1000).ToIsoText();
    event.closingTime = NOW.AddDays(2).ToIsoText();
    EventModel& events = Get<EventModel>();
    events.idToEventConfig.Set(event.eventId, config);
    FinishStartup();
    events.eventInfoUpdated.Execute(true);
    RunSeconds(2);
    TimeModel& time = Get<TimeModel>();
    ASSERT_FALSE(time.HasEventRefill(event.eventId));

    event.ConsumeEnergy(player, 5);
    events.eventEnergyRefreshed.Execute(event.eventId);
    // No frame runs between spending and this check, so the countdown has to come from the signal
    // itself. The event began 1000 seconds before NOW with a rate of 3600, which leaves 2600, less
    // the two seconds run above.
    EXPECT_NEAR(time.GetEventRefillRemainingTime(event.eventId), 2600, 2.01);
}

TEST_F(Refills, AWorkerThatGoesOnWhileTheGameStandsStillOvershootsTheCapByLessThanAStep)
{
    player.itemStock.itemIdToQuantity.Set(ENERGY, 4);
    RefillWorker worker(true);
    // The snapshot keeps saying 4 of 5 because nobody publishes a newer one, as when the game
    // stands still. Its date lies ten steps back, so each pass finds another refill due.
    RefillSnapshot snapshot = At(NOW, {{.itemId = ENERGY,
                                        .quantity = 4,
                                        .cap = 5,
                                        .regenTimeInSec = 60,
                                        .refillDate = NOW.AddSeconds(-600).ToIsoText()}});
    worker.Publish(snapshot);
    worker.Start();
    // The start gives one pass and the five pulses one each, which makes the six refills queued
    // below. Waiting before each pulse keeps two of them from falling into one pass.
    for (int pass = 0; pass < 5; ++pass) {
        worker.WaitUntilIdle();
        worker.Pulse();
    }
    worker.WaitUntilIdle();
    worker.Stop();

    RefillApplier applier(&player, &Get<ItemsConfigModel>(), &Get<EventModel>());
    int queued = 0;
    for (const RefillPassResult& result : worker.TakeResults()) {
        for (const RefillContext& refill : result.refills) {
            // The applier goes by what the player holds now, not by the snapshot. The first refill
            // lifts 4 to 7, and the other five find the item above its cap of 5 and add nothing,
            // so the excess of 2 stays below the step of 3.
            applier.Apply(refill);
            ++queued;
        }
    }
    EXPECT_EQ(queued, 6);
    EXPECT_EQ(player.GetItemQuantity(ENERGY), 7);
}

TEST_F(Refills, TheClockTicksOnceForEachSecondOfGameTime)
{
    int ticks = 0;
    Get<TimeModel>().clockTicked.Bind({&player, [&] { ++ticks; }});
    // Forty frames of a quarter second make ten seconds. The clock has to add up frame times
    // instead of ticking once a frame.
    TestClock().frameTime = 0.25;
    RunFrames(40);
    EXPECT_EQ(ticks, 10);
}

} // namespace
} // namespace Testing
