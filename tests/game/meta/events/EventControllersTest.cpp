/*
 * Runs the event controllers against chosen answers: pulling the events, buying attempts, claiming
 * step rewards and recording a won mission. A pulled answer spreads over the event model, the
 * player's progression and the objectives, while the tests of the other actions place an event in
 * the model by hand. Those actions find their event through the battle context, by its mission or
 * by an event id given with it. A pull is awaited by the model's update signal, as held events can
 * serve it without a request, and the other requests by their ending.
 */
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/objectives/ObjectiveGroupConfig.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/ScriptedAnswersTest.h"

namespace Halberd {
namespace {

constexpr uint32_t EVENT = 1;
// Must equal the objectiveGroupReference in the answer below, as EVENT must equal its eventId.
constexpr uint32_t OBJECTIVE_GROUP = 50;

/// An event of three missions, of which the player has won the first and the last.
constexpr std::string_view EVENTS = R"({
    "idToEventConfig": {"1": {"eventId": 1, "missionIds": [11, 12, 13], "objectiveGroupReference": 50,
                              "startingTime": "01/01/2026 00:00:00", "closingTime": "01/02/2026 00:00:00",
                              "isTimeZoneGlobal": true, "levelRequired": 3}},
    "idToMissionConfig": {"11": {"eventId": 1}, "12": {"eventId": 1}, "13": {"eventId": 1}},
    "missionIdToPlayerObjectives": {"11": 1, "13": 3},
    "missionIdToPlayerDailyTry": {"12": 2}})";

class EventControllersTest : public Testing::ScriptedAnswersTest
{
protected:
    EventControllersTest()
    {
        // Long enough that a second pull in the same test meets the cooldown, unless the test
        // forces it or sets another value.
        Get<ConstantsConfigModel>().constantsById.Set(ConstantsIdHelper::NETWORK_EVENTS_COOLDOWN, 60);
        // The group starts out blank, so the times and the level checked later can only come from
        // the event.
        Get<ObjectivesConfigModel>().objectivesGroupById.Set(OBJECTIVE_GROUP, New<ObjectiveGroupConfig>());
        eventInfo.eventInfoUpdated.Bind({&eventInfo, [this](bool) { ++infoUpdates; }});
    }

    /// A refresh from the held events is no request, and ends no request either.
    void Info(bool force = false)
    {
        // Read before the request, so that an update signalled while the request is still being
        // sent counts too.
        const int updates = infoUpdates;
        Request<EventEvent>(EventEvent::EVENT_INFO, force);
        ASSERT_TRUE(RunUntil([&] { return infoUpdates > updates; }));
    }

    /// A held event, that sells a full refill of its 4 attempts for 30 gold.
    EventConfig& HeldEvent()
    {
        // The model keeps the event alive, so the returned reference stays good for the test, and
        // changes through it reach the controllers.
        const auto event = New<EventConfig>();
        event->eventId = EVENT;
        event->missionIds = {11};
        event->startEnergy = 4;
        event->energyPrice = Price(ItemIdHelper::GOLD, 30);
        eventInfo.idToEventConfig.Set(EVENT, event);
        // Leads from mission 11 to its event, for battle contexts that name only the mission.
        const auto mission = New<EventMissionConfig>();
        mission->eventId = EVENT;
        mission->missionId = 11;
        eventInfo.idToMissionConfig.Set(11, mission);
        return *event;
    }

    EventModel& eventInfo = Get<EventModel>();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    int infoUpdates = 0;
};

TEST_F(EventControllersTest, TheEventsUnlockTheMissionAfterEachWonOneAndScheduleTheirObjectives)
{
    Answer(Outcome::SUCCESS, EVENTS);
    Info();
    EXPECT_EQ(SentPath(), "player/events");
    // 11 is won, which unlocks 12. 12 is not won, so 13 stays locked although it has objectives of
    // its own, and nothing comes before 11 to unlock it.
    EXPECT_FALSE(player.missionIdToUnlockState.At(11));
    EXPECT_TRUE(player.missionIdToUnlockState.At(12));
    EXPECT_FALSE(player.missionIdToUnlockState.At(13));
    EXPECT_EQ(player.missionIdToObjectives.At(13), 3);
    EXPECT_EQ(player.missionIdToDailyTry.At(12), 2);
    // The answer names no tries for 11, which gives an entry of 0, not a missing one.
    EXPECT_EQ(player.missionIdToDailyTry.At(11), 0);

    const ObjectiveGroupConfig& group = *Get<ObjectivesConfigModel>().objectivesGroupById.At(OBJECTIVE_GROUP);
    EXPECT_EQ(group.startTime, "01/01/2026 00:00:00");
    EXPECT_EQ(group.endTime, "01/02/2026 00:00:00");
    EXPECT_TRUE(group.isTimeZoneGlobal);
    EXPECT_EQ(group.levelRequired, 3);
    EXPECT_EQ(eventInfo.State(), Tessel::ModelState::READY);
}

TEST_F(EventControllersTest, WithinTheCooldownTheHeldEventsAreRefreshedUnlessForced)
{
    Answer(Outcome::SUCCESS, EVENTS);
    Info();
    Info();
    EXPECT_EQ(http.sent.size(), 1);
    // The second pull sent nothing, yet it signalled an update like the first.
    EXPECT_EQ(infoUpdates, 2);

    Answer(Outcome::SUCCESS, EVENTS);
    Info(/*force=*/true);
    EXPECT_EQ(http.sent.size(), 2);

    // Forcing also shortened the cooldown.
    RunSeconds(0.2);
    Answer(Outcome::SUCCESS, EVENTS);
    Info();
    EXPECT_EQ(http.sent.size(), 3);
    // Four pulls, one of them served from the held events, make three requests and four updates.
    EXPECT_EQ(infoUpdates, 4);
}

TEST_F(EventControllersTest, TheEventScreenWaitsForTheEventsAndNavigationGoesOnHoweverTheyEnd)
{
    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
    for (const Outcome outcome : ALL_OUTCOMES) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // No cooldown, so each outcome's round sends a request of its own. With one, a later round
        // could be served from the events of an earlier one, and the count of 3 would fail.
        Get<ConstantsConfigModel>().constantsById.Set(ConstantsIdHelper::NETWORK_EVENTS_COOLDOWN, 0);
        States().ChangeState<HUBState>();
        RunSeconds(0.2);
        Answer(outcome, EVENTS);
        proxy.ChangeState<EventCampaignChoiceState>();
        // A next state remains set while the proxy waits for the events, so its absence marks the
        // end of the navigation, whatever the outcome.
        ASSERT_TRUE(RunUntil([&] { return !proxy.NextState(); }));
        // A refused pull keeps the player in the hub, with the game's message.
        EXPECT_EQ(States().IsCurrentState<EventCampaignChoiceState>(), outcome != Outcome::SOFT_ERROR);
        EXPECT_EQ(States().IsCurrentState<HUBState>(), outcome == Outcome::SOFT_ERROR);
        // A further change must go through at once, which shows that no ending leaves the proxy
        // waiting.
        proxy.ChangeState<SettingsState>();
        EXPECT_TRUE(States().IsCurrentState<SettingsState>());
    }
    EXPECT_EQ(http.sent.size(), 3);
    console.Take();
}

TEST_F(EventControllersTest, ARefillIsPaidAtTheAskedPriceAndTheAnswerGivesTheNextOne)
{
    EventConfig& event = HeldEvent();
    player.itemStock.itemIdToQuantity.Set(ItemIdHelper::GOLD, 100);
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::EVENT, 11));

    // The failure comes first, while the price is still 30. It must leave the attempts at 0 and
    // the gold untouched, so that the success starts from the full 100.
    for (const Outcome outcome : {Outcome::FAILURE, Outcome::SUCCESS}) {
        event.energy = 0;
        Answer(outcome, R"({"energyPrice": {"itemId": 3181971283, "amount": 45}})");
        Request<EventEvent>(EventEvent::BUY_ENERGY);
        // Waits for one more ending than there are so far, as the list keeps growing over the
        // rounds. This relies on the answer arriving only after Request has returned.
        AwaitEnded(ended.size() + 1);
        EXPECT_EQ(event.energy, outcome == Outcome::SUCCESS ? 4 : 0);
    }
    // Index 0 is the request of the failed round.
    EXPECT_EQ(SentPath(), "player/activity/event.energy");
    EXPECT_EQ(SentForm(), "eventId=1");
    // 100 - 30 = 70: the refusal cost nothing, and the refill was paid at the price held when it
    // was asked for, not at the 45 of the answer.
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::GOLD), 70);
    EXPECT_EQ(event.energyPrice->amount, 45);
    const std::vector<RewardList>& shown = Get<StoreModel>().lastLootPurchased;
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].rewards.At(ItemIdHelper::EVENT_ATTEMPT_REFRESH), 4);
    console.Take();
}

TEST_F(EventControllersTest, ARefillOfTheContextsEventNeedsNoKnownMission)
{
    HeldEvent();
    player.itemStock.itemIdToQuantity.Set(ItemIdHelper::GOLD, 100);
    // No config is held for mission 99, so the event can only be found by the id given as the last
    // argument.
    Get<TeamDeploymentModel>().SetBattleContext(
        New<BattleContext>(GameMode::EVENT, 99, std::nullopt, std::nullopt, EVENT));
    Answer(Outcome::SUCCESS, R"({"energyPrice": {"itemId": 3181971283, "amount": 45}})");
    Request<EventEvent>(EventEvent::BUY_ENERGY);
    AwaitEnded();
    EXPECT_EQ(SentForm(), "eventId=1");
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::GOLD), 70);
    console.Take();
}

TEST_F(EventControllersTest, AStepRewardNeedsTheBattleOfItsEvent)
{
    EventConfig& event = HeldEvent();
    // Three steps make index 2 the last one that can be claimed.
    event.eventStepRewardConfigs.resize(3);
    Request<EventClaimRewardEvent>(EventClaimRewardEvent::EVENT_CLAIM_REWARD, 2);
    // Frames are run here, not an ending awaited, because the claim stops at the missing battle
    // before any request goes out.
    RunFrames(2);
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(console.Take("Cannot execute ClaimEventRewardController due to null battle context."), 1);

    std::vector<int> claimed;
    player.eventRewardClaim.Bind({&player, [&](int index) { claimed.push_back(index); }});
    Get<TeamDeploymentModel>().SetBattleContext(
        New<BattleContext>(GameMode::EVENT, 11, std::nullopt, std::nullopt, EVENT));
    // Queued only now: the first claim never reached the server, so this answer belongs to the
    // second.
    Answer(Outcome::SUCCESS, R"({"loots": {}})");
    Request<EventClaimRewardEvent>(EventClaimRewardEvent::EVENT_CLAIM_REWARD, 2);
    AwaitEnded();
    EXPECT_EQ(SentForm(), "eventId=1&rewardIndex=2");
    EXPECT_TRUE(event.eventStepRewardConfigs[2].collected);
    EXPECT_EQ(claimed, std::vector<int>{2});
}

TEST_F(EventControllersTest, AWonEventMissionIsRecordedAndTheEventsCompletionCounted)
{
    Send<EventProgressionEvent>(EventProgressionEvent::UPDATE_PROGRESSION, 1);
    EXPECT_EQ(console.Take("Cannot UpdateEventProgressionController due to null battle context"), 1);

    // Mission 12 is only listed in the event and has no config of its own. It is still unlocked
    // after 11 and counted in the total.
    HeldEvent().missionIds = {11, 12};
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::EVENT, 11));
    Send<EventProgressionEvent>(EventProgressionEvent::UPDATE_PROGRESSION, 1);
    // Looks at the first objective's bit only.
    EXPECT_EQ(player.missionIdToObjectives.GetOr(11, 0) & 1, 1);
    EXPECT_TRUE(player.missionIdToUnlockState.GetOr(12, false));
    // One mission of two is won. The counts are worked out on the spot, without any request.
    EXPECT_EQ(player.completedMissionCountByEventId.At(EVENT), 1);
    EXPECT_EQ(player.totalMissionCountByEventId.At(EVENT), 2);
    EXPECT_TRUE(http.sent.empty());
}

} // namespace
} // namespace Halberd
