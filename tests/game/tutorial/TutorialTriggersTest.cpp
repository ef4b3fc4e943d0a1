#include "game/app/states/HubStates.h"
#include "game/app/states/MissionStates.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/ui/UIModel.h"
#include "game/tutorial/actions/AsyncAction.h"
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using TriggerState = TutorialRuntimeTriggerState;

class TutorialTriggers : public GameTest
{
protected:
    TutorialTriggers()
    {
        UseEmptyScenes();
        EXPECT_TRUE(LoadConfiguration());
    }

    /// Built and turned on, as a chain does.
    static Ref<TutorialRuntimeTriggerBase> On(TutorialTriggerConfigV2 record)
    {
        const Ref<TutorialRuntimeTriggerBase> trigger = TutorialRuntimeTriggerBase::Construct(record, nullptr);
        trigger->TurnOn();
        return trigger;
    }

    BattleModel& battle = Get<BattleModel>();
};

TEST_F(TutorialTriggers, AWaveHoldsWhileItRunsAndKeepsItsStateBetweenWaves)
{
    battle.waveCount = 3;
    const auto trigger = On({.type = TutorialTriggerType::Wave, .item = "2"});
    EXPECT_EQ(trigger->State(), TriggerState::On);

    battle.EndWave(true);
    battle.battleStateChanged.Execute(BattleStateType::BATTLE_RUNNING);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    battle.battleStateChanged.Execute(BattleStateType::END_WAVE);
    EXPECT_EQ(trigger->State(), TriggerState::Completed) << "between waves it keeps its state";
    battle.EndWave(true);
    battle.battleStateChanged.Execute(BattleStateType::BATTLE_RUNNING);
    EXPECT_EQ(trigger->State(), TriggerState::On);

    trigger->TurnOff();
    battle.battleStateChanged.Execute(BattleStateType::BATTLE_RUNNING);
    EXPECT_EQ(trigger->State(), TriggerState::Off) << "a trigger that is off no longer listens";
}

TEST_F(TutorialTriggers, ALostBattleOfOneWaveHoldsAtOnce)
{
    battle.waveCount = 1;
    EXPECT_EQ(On({.type = TutorialTriggerType::BattleResult, .item = "result_lose"})->State(), TriggerState::Completed);
    EXPECT_EQ(On({.type = TutorialTriggerType::BattleResult, .item = "RESULT_WIN"})->State(), TriggerState::On);
}

TEST_F(TutorialTriggers, TheApplicationStateFollowsTheMachineEitherWay)
{
    States().ChangeState<HUBState>();
    RunFrames(2);
    const auto inHub = On({.type = TutorialTriggerType::ApplicationState, .item = "hub", .value = "true"});
    const auto notInHub = On({.type = TutorialTriggerType::ApplicationState, .item = "HUB", .value = "false"});
    EXPECT_EQ(inHub->State(), TriggerState::Completed);
    EXPECT_EQ(notInHub->State(), TriggerState::On);

    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    EXPECT_EQ(inHub->State(), TriggerState::On);
    EXPECT_EQ(notInHub->State(), TriggerState::Completed);

    On({.type = TutorialTriggerType::ApplicationState, .item = "HUB", .value = "yes"});
    EXPECT_EQ(console.Take("Can't parse Config.Value=yes to boolean"), 1);
}

TEST_F(TutorialTriggers, SoldierTriggersFollowTrainingOfTheirSoldierOnly)
{
    auto& progression = Get<PlayerProgressionModel>();
    const auto soldier = New<SoldierProgression>();
    soldier->soldierLevel = 2;
    progression.soldierIdToSoldierProgression.Set(9, soldier);
    const auto level = On({.type = TutorialTriggerType::SoldierLevel, .itemCrc = 9, .value = "3"});
    const auto rank = On({.type = TutorialTriggerType::SoldierRank, .item = "9", .value = "2"});
    EXPECT_EQ(level->State(), TriggerState::On);

    soldier->soldierLevel = 3;
    soldier->rank = 2;
    progression.soldierTrained.Execute(8);
    EXPECT_EQ(level->State(), TriggerState::On) << "another soldier's training changes nothing";
    progression.soldierTrained.Execute(9);
    EXPECT_EQ(level->State(), TriggerState::Completed);
    EXPECT_EQ(rank->State(), TriggerState::Completed);

    soldier->soldierLevel = 4;
    progression.soldierTrained.Execute(9);
    EXPECT_EQ(level->State(), TriggerState::On) << "the level must be exactly the value";
    EXPECT_EQ(rank->State(), TriggerState::Completed);
}

TEST_F(TutorialTriggers, ADropCountsOnlyForItsSoldierOnATakenSlot)
{
    auto& deploy = Get<TacticalDeployModel>();
    const auto trigger = On({.type = TutorialTriggerType::DragDrop, .itemCrc = 5, .value = "4"});
    EXPECT_EQ(trigger->State(), TriggerState::On);

    deploy.selectedSoldiersGridPositions.Set(4, 5);
    deploy.soldierDropped.Raise(6, 4);
    EXPECT_EQ(trigger->State(), TriggerState::On);
    deploy.soldierDropped.Raise(5, 4);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    deploy.selectedSoldiersGridPositions.Set(4, 6);
    deploy.soldierDropped.Raise(5, 4);
    EXPECT_EQ(trigger->State(), TriggerState::On);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

class TutorialPopupTrigger : public GameTest
{
protected:
    TutorialPopupTrigger()
    {
        UseEmptyScenesWithPopups();
        EXPECT_TRUE(LoadConfiguration());
    }
};

TEST_F(TutorialPopupTrigger, HoldsOnceItsPopupHasShownAndBlocksInputWhileItOpens)
{
    TutorialActionConfig open;
    open.type = TutorialActionType::OpenPopup;
    open.valueString = "StoreRatingPopup";
    const auto trigger = TutorialRuntimeTriggerBase::Construct(
        {.type = TutorialTriggerType::Popup, .item = "StoreRatingPopup", .value = "true"}, nullptr);
    trigger->TurnOn();
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On);

    int opened = 0;
    const Ref<AsyncAction> action = AsyncAction::Construct(open);
    action->Proceed(Delegate<void()>::Unowned([&] { ++opened; }), {});
    EXPECT_EQ(opened, 1);
    auto& ui = Get<UIModel>();
    EXPECT_TRUE(RunUntil([&] { return ui.IsBlockForReason(BlockAllUIReason::Default); }));
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On) << "while the popup opens";
    EXPECT_TRUE(RunUntil([&] { return trigger->State() == TutorialRuntimeTriggerState::Completed; }));
    EXPECT_FALSE(ui.IsBlockForReason(BlockAllUIReason::Default));

    open.valueString = "NoSuchPopup";
    AsyncAction::Construct(open)->Proceed(Delegate<void()>::Unowned([&] { ++opened; }), {});
    EXPECT_EQ(console.Take("Cannot find any popup type Vantor.UI.Popups.NoSuchPopup"), 1);
    EXPECT_EQ(opened, 1) << "nothing opens, and nothing is reported";
}

} // namespace
} // namespace Testing
