/*
 * Runs the tutorial's battle actions against a server and checks that they prepare the mission,
 * place both sides and switch to the battle, or fail before anything is placed. The fixture
 * connects, fills the roster and selects one mission together with its chapter and campaign. An
 * action does its local setup within the call but reports success only after the server's answer,
 * so the tests wait for an ending to be recorded. The last test goes on into the battle and
 * follows one order through a trigger.
 */
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderState.h"
#include "game/data/orders/OrderType.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/tutorial/actions/AsyncAction.h"
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"
#include "server/Rules.h"
#include "support/game/Roster.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// The tutorial's scripted battle on the real local server: the first campaign mission, the starting squad.
class TutorialBattleActions : public ServedGameTest
{
protected:
    TutorialBattleActions()
    {
        UseEmptyScenes();
        EXPECT_TRUE(LoadConfiguration());
        Connect();
        FillRoster(progression, session);
        // The configuration must be loaded by now. The mission leads to its chapter and the
        // chapter to its campaign, so the three ids belong together.
        const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
        const Ref<MissionConfig> mission = campaigns.missionsById.Values().front();
        const ChapterConfig& chapter =
            *campaigns.chaptersById.At(campaigns.chapterIdsByMissionId.At(mission->missionId));
        Get<TeamDeploymentModel>().AddBattleContext(
            New<BattleContext>(GameMode::CAMPAIGN, mission->missionId, chapter.id, chapter.campaignId));
        // The session needs both the campaign and the mission; starting a battle fails if either
        // is null.
        session.SetCurrentPveCampaignConfig(campaigns.campaignsById.At(chapter.campaignId));
        session.SetCurrentPveMissionConfig(mission);
        campaignId = chapter.campaignId;
        // The squad goes into the loadout of the very campaign the battle context names.
        GiveStartingSquad(*progression.GetPlayerLoadout(GameMode::CAMPAIGN, campaignId));
        // Counting the signal lets a test show that one action prepares the mission exactly once,
        // and that a failed one never does.
        battle.missionPrepared.Bind(Signal<>::Listener::Unowned([this] { ++prepared; }));
    }

    /// Proceeds at once; `ending` says how it reported.
    Ref<AsyncAction> Start(TutorialActionType type)
    {
        TutorialActionConfig record;
        record.type = type;
        const Ref<AsyncAction> action = AsyncAction::Construct(record);
        action->Proceed(Delegate<void()>::Unowned([this] { ending += "success "; }),
                        Delegate<void()>::Unowned([this] { ending += "fail "; }));
        // The caller has to keep the result until the ending is in, since an action waits only
        // while something owns it.
        return action;
    }

    PlayerSessionModel& session = Get<PlayerSessionModel>();
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    BattleModel& battle = Get<BattleModel>();
    uint32_t campaignId = 0;
    // Each report appends a word, so a second report would show up as a longer text.
    std::string ending;
    int prepared = 0;
};

TEST_F(TutorialBattleActions, PreparingAMissionReportsOnlyOnTheServersAnswer)
{
    const auto action = Start(TutorialActionType::MissionPrepare);
    EXPECT_FALSE(battle.pickedSoldierProgressions.empty()) << "the battle is set up before the request";
    EXPECT_EQ(ending, "") << "it waits for the answer";
    EXPECT_TRUE(RunUntil([&] { return !ending.empty(); }));
    EXPECT_EQ(ending, "success ");
    EXPECT_EQ(prepared, 1);
}

TEST_F(TutorialBattleActions, StartingTheBattlePlacesTheSquadAndSwitchesToTheBattle)
{
    // The expected size comes from the server's rules, so a change of the starting squad needs no
    // change here.
    const size_t squad = ServerRules().startingSoldierIdsByCell.Size();
    const auto action = Start(TutorialActionType::StartBattle);
    // Placing is done within the call, before the server has answered.
    EXPECT_EQ(Get<TacticalDeployModel>().selectedSoldiersGridPositions.Size(), squad);
    EXPECT_FALSE(Get<TacticalDeployModel>().enemySoldiersGridPositions.empty()) << "each wave's enemies are placed";
    EXPECT_TRUE(RunUntil([&] { return !ending.empty(); }));
    EXPECT_EQ(ending, "success ");
    EXPECT_EQ(prepared, 1);
    // The switch of state is awaited on its own, as it may finish later than the report.
    EXPECT_TRUE(RunUntil([] { return States().IsCurrentState<BattleState>(); }));
}

TEST_F(TutorialBattleActions, StartingTheBattleWithNoMissionSelectedFails)
{
    // Each half of the selection is removed in turn while the other stays, which shows that
    // neither is enough alone.
    for (const bool missionIsMissing : {true, false}) {
        // Both are saved and put back at the end of the round; otherwise the second round would
        // lack both halves.
        const Ref<MissionConfig> mission = session.CurrentPveMissionConfig();
        const Ref<CampaignConfig> campaign = session.CurrentPveCampaignConfig();
        if (missionIsMissing) {
            session.SetCurrentPveMissionConfig(nullptr);
        } else {
            session.SetCurrentPveCampaignConfig(nullptr);
        }
        // The text from the first round must go, or the second would read "fail fail ".
        ending.clear();
        const auto action = Start(TutorialActionType::StartBattle);
        // This failure needs no server answer: it is there as soon as the call returns.
        EXPECT_EQ(ending, "fail ");
        EXPECT_EQ(console.Take("The tutorial cannot start a battle: no campaign mission is selected"), 1);
        EXPECT_TRUE(Get<TacticalDeployModel>().selectedSoldiersGridPositions.IsEmpty()) << "nothing is placed";
        session.SetCurrentPveMissionConfig(mission);
        session.SetCurrentPveCampaignConfig(campaign);
    }
    // Checked after both rounds, so neither failed start prepared a mission.
    EXPECT_EQ(prepared, 0);
}

TEST_F(TutorialBattleActions, AnOrderStateHoldsOnlyForThePlayersOrderInTheBattle)
{
    const auto action = Start(TutorialActionType::StartBattle);
    // The battle must be running before the order is looked up, as the trigger holds only there.
    ASSERT_TRUE(RunUntil([] { return States().IsCurrentState<BattleState>(); }));
    auto& orders = Get<OrdersModel>();
    const uint32_t orderId = progression.GetSelectedOrderIds(GameMode::CAMPAIGN, campaignId).at(0);
    const Ref<Order> order = orders.FindOrder("Blue", orderId);
    ASSERT_TRUE(order);
    // The order's id is also its OrderType value, which gives the name the trigger expects.
    const std::string orderName = EnumName(static_cast<OrderType>(orderId));
    // Letter case does not matter for the state: "target_selection" matches TARGET_SELECTION.
    const Ref<TutorialRuntimeTriggerBase> trigger = TutorialRuntimeTriggerBase::Construct(
        {.type = TutorialTriggerType::OrderState, .item = orderName, .value = "target_selection"}, nullptr);
    trigger->TurnOn();
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On);

    order->ChangeState(OrderState::TARGET_SELECTION);
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::Completed);
    // Completion is not final. The trigger falls back to On when the order leaves the awaited
    // state and can complete again.
    order->ChangeState(OrderState::READY);
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On);
    // The order stays in the awaited state while the hub is entered, so only leaving the battle
    // can explain the trigger's return to On.
    order->ChangeState(OrderState::TARGET_SELECTION);
    States().ChangeState<HUBState>();
    ASSERT_TRUE(RunUntil([] { return States().IsCurrentState<HUBState>(); }));
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On) << "out of the battle it no longer holds";
}

} // namespace
} // namespace Testing
