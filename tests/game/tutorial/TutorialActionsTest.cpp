#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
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
    TutorialActions() { EXPECT_TRUE(LoadConfiguration()); }

    /// Started at once and kept; `reports` says how each ended so far.
    void Start(TutorialActionType type, uint32_t value, std::string valueString = "")
    {
        TutorialActionConfig record;
        record.type = type;
        record.value = value;
        record.valueString = std::move(valueString);
        const Ref<AsyncAction> action = AsyncAction::Construct(record);
        action->Proceed(Delegate<void()>::Unowned([this] { reports += "success "; }),
                        Delegate<void()>::Unowned([this] { reports += "fail "; }));
        started.push_back(action);
    }

    PlayerLoadout& TutorialLoadout()
    {
        return *progression.GetPlayerLoadout(GameMode::CAMPAIGN, LoadoutLogicBase::CAMPAIGN_ID);
    }

    std::string reports;

    /// A chain owns its actions; they wait only while it lives.
    std::vector<Ref<AsyncAction>> started;
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
};

TEST_F(TutorialActions, LoadoutActionsFillTheNormalCampaignsLoadoutAndReportAtOnce)
{
    int soldierChanges = 0;
    progression.selectedSoldiersChanged.Bind({&progression, [&](auto&&...) { ++soldierChanges; }});
    Start(TutorialActionType::AddSoldierToLoadout, 7);
    Start(TutorialActionType::AddSoldierToLoadout, 9);
    Start(TutorialActionType::AddSoldierToLoadout, 7);
    EXPECT_EQ(TutorialLoadout().selectedSoldierByGridIndex.Keys(), (std::vector<int>{0, 1}));
    EXPECT_EQ(TutorialLoadout().selectedSoldierByGridIndex.Values(), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(soldierChanges, 3) << "a soldier already there is written back all the same";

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
    deploy.soldierDragged.Raise(5);
    deploy.soldierDropped.Raise(5, 1);
    EXPECT_EQ(reports, "");
    deploy.soldierDragged.Raise(4);
    deploy.soldierDropped.Raise(9, 2);
    EXPECT_EQ(reports, "success success ") << "a drop counts for any soldier on that slot";
    RunFrames(2);
    deploy.soldierDragged.Raise(4);
    EXPECT_EQ(reports, "success success ") << "the bindings are gone once the action reported";
}

TEST_F(TutorialActions, AServerFailureFailsEveryWaitingServerBoundAction)
{
    Start(TutorialActionType::TrainSoldier, 4);
    Start(TutorialActionType::BuySale, 0, "12");
    Get<ObjectiveModel>().idToObjectiveResponse.Set(3, ObjectiveResponse{.isCollected = true});
    Start(TutorialActionType::ClaimObjectiveRewardWait, 0, "3");
    EXPECT_EQ(reports, "success ") << "an objective collected already ends its wait at once";

    progression.soldierTrained.Execute(5);
    Get<NetworkService>().connectionLost.Execute(ResponseInfo{});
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

} // namespace
} // namespace Testing
