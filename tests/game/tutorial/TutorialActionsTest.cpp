/*
 * Runs single tutorial actions and checks when they report, with what result, and what they change
 * in the models. Some report within the call that starts them; others listen to a model's signal
 * and report once it names their soldier or slot, or once the connection is lost. The tests fire
 * those signals by hand in place of the screens and the server. The reports are gathered as one
 * text, so their order and number are checked together.
 */
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/net/client/NetworkService.h"
#include "game/net/client/ResponseInfo.h"
#include "game/tutorial/actions/AsyncAction.h"
#include "game/tutorial/actions/LoadoutActionLogics.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class TutorialActions : public GameTest
{
protected:
    TutorialActions()
    {
        UseEmptyScenes();
        EXPECT_TRUE(LoadConfiguration());
    }

    /// Started at once and kept; `reports` says how each ended so far.
    void Start(TutorialActionType type, uint32_t value, std::string valueString = "")
    {
        TutorialActionConfig record;
        record.type = type;
        record.value = value;
        record.valueString = std::move(valueString);
        // The record's type picks the logic that runs; the number and the text are its arguments,
        // and most tests fill just one of them.
        const Ref<AsyncAction> action = AsyncAction::Construct(record);
        action->Proceed(Delegate<void()>::Unowned([this] { reports += "success "; }),
                        Delegate<void()>::Unowned([this] { reports += "fail "; }));
        started.push_back(action);
    }

    // The lookup uses the logic's own campaign id, so a test reads the same loadout that the
    // actions write.
    PlayerLoadout& TutorialLoadout()
    {
        return *progression.GetPlayerLoadout(GameMode::CAMPAIGN, LoadoutLogicBase::CAMPAIGN_ID);
    }

    // Declared before `started` and therefore destroyed after it, so it outlives the actions whose
    // delegates write to it.
    std::string reports;

    /// A chain owns its actions; they wait only while it lives.
    std::vector<Ref<AsyncAction>> started;
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
};

TEST_F(TutorialActions, LoadoutActionsFillTheNormalCampaignsLoadoutAndReportAtOnce)
{
    int soldierChanges = 0;
    // The listener accepts whatever the signal passes, since only the number of calls matters
    // here.
    progression.selectedSoldiersChanged.Bind({&progression, [&](auto&&...) { ++soldierChanges; }});
    Start(TutorialActionType::AddSoldierToLoadout, 7);
    Start(TutorialActionType::AddSoldierToLoadout, 9);
    Start(TutorialActionType::AddSoldierToLoadout, 7);
    // Slots fill from 0 upwards. Soldier 7 already sits in slot 0, so adding it again does not
    // take slot 2.
    EXPECT_EQ(TutorialLoadout().selectedSoldierByGridIndex.Keys(), (std::vector<int>{0, 1}));
    EXPECT_EQ(TutorialLoadout().selectedSoldierByGridIndex.Values(), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(soldierChanges, 3) << "a soldier already there is written back all the same";

    // The names are split at the comma, the space after it does not count and lower case is
    // accepted: "hold" gives 2 and "air_strike" gives 5.
    Start(TutorialActionType::SetOrdersInLoadout, 0, "hold, air_strike");
    EXPECT_EQ(progression.GetSelectedOrderIds(GameMode::CAMPAIGN, LoadoutLogicBase::CAMPAIGN_ID),
              (std::vector<uint32_t>{2, 5}));
    EXPECT_EQ(reports, "success success success success ");
}

TEST_F(TutorialActions, WaitsForTheScreenEndOnlyForTheirSoldierOrSlot)
{
    auto& deploy = Get<TacticalDeployModel>();
    Start(TutorialActionType::DragSoldier, 4);
    Start(TutorialActionType::DropSoldier, 2);
    RunFrames(1);
    // Neither signal fits: the drag waits for soldier 4 and the drop for slot 2. Soldier 5 on slot
    // 1 must leave both waiting.
    deploy.soldierDragged.Execute(5);
    deploy.soldierDropped.Execute(5, 1);
    EXPECT_EQ(reports, "");
    deploy.soldierDragged.Execute(4);
    deploy.soldierDropped.Execute(9, 2);
    EXPECT_EQ(reports, "success success ") << "a drop counts for any soldier on that slot";
    RunFrames(2);
    deploy.soldierDragged.Execute(4);
    EXPECT_EQ(reports, "success success ") << "the bindings are gone once the action reported";
}

TEST_F(TutorialActions, AServerFailureFailsEveryWaitingServerBoundAction)
{
    Start(TutorialActionType::TrainSoldier, 4);
    Start(TutorialActionType::BuySale, 0, "12");
    // The answer has to be stored before the action starts, because no signal follows here that
    // could end the wait.
    Get<ObjectiveModel>().idToObjectiveResponse.Set(3, ObjectiveResponse{.isCollected = true});
    Start(TutorialActionType::ClaimObjectiveRewardWait, 0, "3");
    EXPECT_EQ(reports, "success ") << "an objective collected already ends its wait at once";

    // Soldier 5 is not the awaited one, so training is still open when the connection is lost.
    progression.soldierTrained.Execute(5);
    Get<NetworkService>().connectionLost.Execute(ResponseInfo{});
    // One lost connection ends both open waits. The claim has already reported success and does
    // not report a second time.
    EXPECT_EQ(reports, "success fail fail ");
    progression.soldierTrained.Execute(4);
    EXPECT_EQ(reports, "success fail fail ") << "a failed action no longer listens";
}

TEST_F(TutorialActions, ATypeWithoutLogicSucceedsAtOnceWithAWarning)
{
    Start(TutorialActionType::SetMissionComplete, 0);
    EXPECT_EQ(console.Take("Mockup logic loaded for: SetMissionComplete"), 1);
    EXPECT_EQ(reports, "success ");
}

TEST_F(TutorialActions, ActivatingASoldierAsksForItsUnlockOnlyWhileItIsLocked)
{
    auto& session = Get<PlayerSessionModel>();
    // Three different soldiers are needed: one locked, one unlocked, and one whose unlock must be
    // ignored. Taking the ids from the loaded configuration keeps the test free of fixed numbers.
    const std::vector<uint32_t> ids = Get<SoldiersConfigModel>().soldiersById.Keys();
    ASSERT_GE(ids.size(), 3u);
    const auto locked = New<SoldierProgression>();
    locked->soldierId = ids[0];
    progression.soldierIdToSoldierProgression.Set(ids[0], locked);
    const auto unlocked = New<SoldierProgression>();
    unlocked->soldierId = ids[1];
    unlocked->unlocked = true;
    progression.soldierIdToSoldierProgression.Set(ids[1], unlocked);

    // Even for a soldier already unlocked the action does not report at once. It waits for the
    // unlock signal like the other one and differs only in leaving the session flag down.
    Start(TutorialActionType::ActivateSoldier, ids[1]);
    EXPECT_FALSE(session.isUnlockSoldierForcedByTutorial) << "an unlocked soldier is not asked for";
    Start(TutorialActionType::ActivateSoldier, ids[0]);
    EXPECT_TRUE(session.isUnlockSoldierForcedByTutorial);
    EXPECT_EQ(reports, "");

    progression.soldierUnlocked.Execute(ids[2]);
    EXPECT_EQ(reports, "") << "another soldier's unlock changes nothing";
    progression.soldierUnlocked.Execute(ids[0]);
    EXPECT_EQ(reports, "success ");
    // The awaited unlock also lowers the flag, although the action for the other soldier is still
    // waiting.
    EXPECT_FALSE(session.isUnlockSoldierForcedByTutorial);
    progression.soldierUnlocked.Execute(ids[1]);
    EXPECT_EQ(reports, "success success ");
}

TEST_F(TutorialActions, UnlockingASoldierOpensItsSheetAndReportsAtOnce)
{
    std::vector<uint32_t> available;
    progression.soldierAvailable.Bind({&progression, [&](uint32_t soldierId) { available.push_back(soldierId); }});
    const uint32_t soldierId = Get<SoldiersConfigModel>().soldiersById.Keys().at(0);
    Start(TutorialActionType::UnlockSoldier, soldierId);
    EXPECT_EQ(reports, "success ");
    EXPECT_EQ(available, (std::vector<uint32_t>{soldierId}));
    EXPECT_TRUE(Get<PlayerSessionModel>().isUnlockSoldierForcedByTutorial);
    // Success does not wait for the sheet: it is reported within the call, while the state is
    // looked at only after frames have passed.
    RunFrames(2);
    EXPECT_TRUE(States().IsCurrentState<SoldierSheetState>());
}

TEST_F(TutorialActions, GoingToAStateSwitchesAtOnceAndANameOfNoStateIsReported)
{
    // Starting outside the hub makes the later check prove a real switch.
    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    // States are found by the name of their type. Taking it from the type keeps the test right if
    // the state is renamed.
    Start(TutorialActionType::GoToState, 0, std::string(TypeOf<HUBState>().Name()));
    RunFrames(2);
    EXPECT_TRUE(States().IsCurrentState<HUBState>());

    Start(TutorialActionType::GoToState, 0, "NoSuchState");
    EXPECT_EQ(console.Take("names no state NoSuchState"), 1);
    RunFrames(2);
    // An unknown name is logged and leaves the current state as it was.
    EXPECT_TRUE(States().IsCurrentState<HUBState>());
    EXPECT_EQ(reports, "success success ") << "a bad name still lets the chain go on";
}

TEST_F(TutorialActions, AnAwaitedStateIsKeptForARestoreUntilItIsEntered)
{
    auto& tutorial = Get<TutorialModel>();
    const std::string hub(TypeOf<HUBState>().Name());
    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    Start(TutorialActionType::ApplicationWaitState, 0, hub);
    // The action does not wait for the state itself. It reports at once and leaves the name in the
    // model, where entering the state clears it.
    EXPECT_EQ(reports, "success ");
    EXPECT_EQ(tutorial.ForcedRestoreStateName(), hub);
    States().ChangeState<HUBState>();
    RunFrames(2);
    EXPECT_EQ(tutorial.ForcedRestoreStateName(), "");

    // The hub is current this time, so it is not entered again, and leaving it does not clear the
    // name either.
    Start(TutorialActionType::ApplicationWaitState, 0, hub);
    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    EXPECT_EQ(tutorial.ForcedRestoreStateName(), hub) << "a state current already keeps the name stored";
}

} // namespace
} // namespace Testing
