/*
 * Tests the triggers that start tutorial chains, each against the model, state machine, combat
 * world or popup that it watches. A trigger is built from a record and turned on, after which it
 * is On while it waits, Completed while its condition holds and Off once it stops listening. Many
 * are judged as they are turned on and again at each event, so the tests change a model first and
 * announce it afterwards. Most can fall back from Completed to On. The popup tests, with a fixture
 * of their own, also follow the block on the user interface while a popup opens or has to go.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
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
    // With three waves, ending one leaves the battle going on, so the wave after the awaited one
    // can be tested too.
    battle.waveCount = 3;
    const auto trigger = On({.type = TutorialTriggerType::Wave, .item = "2"});
    EXPECT_EQ(trigger->State(), TriggerState::On);

    // Ending the first wave alone changes nothing for the trigger; it is judged when the battle is
    // running again, now in wave 2.
    battle.EndWave(true);
    battle.battleStateChanged.Execute(BattleStateType::BATTLE_RUNNING);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    battle.battleStateChanged.Execute(BattleStateType::END_WAVE);
    EXPECT_EQ(trigger->State(), TriggerState::Completed) << "between waves it keeps its state";
    // The third wave runs after this, which no longer matches the item 2.
    battle.EndWave(true);
    battle.battleStateChanged.Execute(BattleStateType::BATTLE_RUNNING);
    EXPECT_EQ(trigger->State(), TriggerState::On);

    trigger->TurnOff();
    battle.battleStateChanged.Execute(BattleStateType::BATTLE_RUNNING);
    EXPECT_EQ(trigger->State(), TriggerState::Off) << "a trigger that is off no longer listens";
}

TEST_F(TutorialTriggers, ALostBattleOfOneWaveHoldsAtOnce)
{
    // No wave has been won, so the battle already counts as lost, and the trigger completes as it
    // is turned on, without an event.
    battle.waveCount = 1;
    EXPECT_EQ(On({.type = TutorialTriggerType::BattleResult, .item = "result_lose"})->State(), TriggerState::Completed);
    EXPECT_EQ(On({.type = TutorialTriggerType::BattleResult, .item = "RESULT_WIN"})->State(), TriggerState::On);
}

TEST_F(TutorialTriggers, TheApplicationStateFollowsTheMachineEitherWay)
{
    States().ChangeState<HUBState>();
    RunFrames(2);
    // The two triggers ask for opposite values of the same state, so each move of the machine must
    // flip both. Their items differ in case, which is ignored.
    const auto inHub = On({.type = TutorialTriggerType::ApplicationState, .item = "hub", .value = "true"});
    const auto notInHub = On({.type = TutorialTriggerType::ApplicationState, .item = "HUB", .value = "false"});
    EXPECT_EQ(inHub->State(), TriggerState::Completed);
    EXPECT_EQ(notInHub->State(), TriggerState::On);

    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    EXPECT_EQ(inHub->State(), TriggerState::On);
    EXPECT_EQ(notInHub->State(), TriggerState::Completed);

    // Only a boolean word is understood as the value; anything else is reported once.
    On({.type = TutorialTriggerType::ApplicationState, .item = "HUB", .value = "yes"});
    EXPECT_EQ(console.Take("Can't parse Config.Value=yes to boolean"), 1);
}

TEST_F(TutorialTriggers, SoldierTriggersFollowTrainingOfTheirSoldierOnly)
{
    auto& progression = Get<PlayerProgressionModel>();
    const auto soldier = New<SoldierProgression>();
    soldier->soldierLevel = 2;
    progression.soldierIdToSoldierProgression.Set(9, soldier);
    // The soldier can be named by number or by text: one trigger gets 9 as its itemCrc and the
    // other as its item.
    const auto level = On({.type = TutorialTriggerType::SoldierLevel, .itemCrc = 9, .value = "3"});
    const auto rank = On({.type = TutorialTriggerType::SoldierRank, .item = "9", .value = "2"});
    EXPECT_EQ(level->State(), TriggerState::On);

    // Both requirements are met in the model from here on, but the triggers do not look until
    // training of soldier 9 is announced.
    soldier->soldierLevel = 3;
    soldier->rank = 2;
    progression.soldierTrained.Execute(8);
    EXPECT_EQ(level->State(), TriggerState::On) << "another soldier's training changes nothing";
    progression.soldierTrained.Execute(9);
    EXPECT_EQ(level->State(), TriggerState::Completed);
    EXPECT_EQ(rank->State(), TriggerState::Completed);

    // Level 4 overshoots the value 3 and takes the level trigger back, while the rank is still 2
    // and keeps the other one completed.
    soldier->soldierLevel = 4;
    progression.soldierTrained.Execute(9);
    EXPECT_EQ(level->State(), TriggerState::On) << "the level must be exactly the value";
    EXPECT_EQ(rank->State(), TriggerState::Completed);
}

TEST_F(TutorialTriggers, ADropCountsOnlyForItsSoldierOnATakenSlot)
{
    auto& deploy = Get<TacticalDeployModel>();
    // The itemCrc is the soldier, 5, and the value is the slot, 4.
    const auto trigger = On({.type = TutorialTriggerType::DragDrop, .itemCrc = 5, .value = "4"});
    EXPECT_EQ(trigger->State(), TriggerState::On);

    deploy.selectedSoldiersGridPositions.Set(4, 5);
    // Slot 4 does hold soldier 5, but this drop is announced for soldier 6, so the trigger takes
    // no notice.
    deploy.soldierDropped.Execute(6, 4);
    EXPECT_EQ(trigger->State(), TriggerState::On);
    deploy.soldierDropped.Execute(5, 4);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    // The event still names soldier 5, but the model now has soldier 6 in the slot. The trigger
    // checks the model as well and falls back.
    deploy.selectedSoldiersGridPositions.Set(4, 6);
    deploy.soldierDropped.Execute(5, 4);
    EXPECT_EQ(trigger->State(), TriggerState::On);
}

TEST_F(TutorialTriggers, ASelectedSoldierHoldsOnlyForItsReference)
{
    auto& session = Get<PlayerSessionModel>();
    const auto trigger = On({.type = TutorialTriggerType::SoldierSelected, .item = "rifleman"});
    EXPECT_EQ(trigger->State(), TriggerState::On) << "no soldier is selected";

    const auto soldier = New<SoldierConfig>();
    soldier->referenceId = "rifleman";
    session.SetSelectedSoldierConfig(soldier);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    const auto other = New<SoldierConfig>();
    other->referenceId = "medic";
    session.SetSelectedSoldierConfig(other);
    EXPECT_EQ(trigger->State(), TriggerState::On);
    // Selecting the soldier again completes the trigger first, so the final On can come only from
    // clearing the selection.
    session.SetSelectedSoldierConfig(soldier);
    session.SetSelectedSoldierConfig(nullptr);
    EXPECT_EQ(trigger->State(), TriggerState::On) << "a selection cleared no longer holds";
}

TEST_F(TutorialTriggers, AnItemQuantityIsComparedByTheConditionOnlyForItsItem)
{
    const auto& items = Get<ItemsConfigModel>();
    // Two items are needed: one for the trigger to watch and one whose changes it must ignore.
    ASSERT_GE(items.itemIdsByReference.Size(), 2u);
    // The items are taken from the loaded configuration by position, so the test depends on no
    // particular item.
    const std::string reference = items.itemIdsByReference.Keys().at(0);
    const uint32_t itemId = items.itemIdsByReference.At(reference);
    const uint32_t otherId = items.itemIdsByReference.Values().at(1);
    ItemStock& stock = Get<PlayerProgressionModel>().itemStock;

    using Condition = TutorialTriggerCondition;
    struct Row
    {
        Condition condition;
        int quantity;
        TriggerState expected;
    };
    // The quantity stands on the left and the value 5 on the right: Greater holds for 6 and not
    // for 5, and SmallerOrEqual holds for 5 and not for 6. Minus is no comparison, so it does not
    // hold even for an equal quantity.
    const Row rows[] = {
        {Condition::Equals, 5, TriggerState::Completed},
        {Condition::Equals, 6, TriggerState::On},
        {Condition::Greater, 5, TriggerState::On},
        {Condition::Greater, 6, TriggerState::Completed},
        {Condition::GreaterOrEqual, 5, TriggerState::Completed},
        {Condition::GreaterOrEqual, 4, TriggerState::On},
        {Condition::SmallerOrEqual, 5, TriggerState::Completed},
        {Condition::SmallerOrEqual, 6, TriggerState::On},
        {Condition::Minus, 5, TriggerState::On},
    };
    // Each row builds a new trigger after setting the quantity, so it is judged as it is turned on
    // and no change has to be announced.
    for (const Row& row : rows) {
        stock.itemIdToQuantity.Set(itemId, row.quantity);
        const auto trigger = On(
            {.type = TutorialTriggerType::PlayerEcoState, .item = reference, .condition = row.condition, .value = "5"});
        EXPECT_EQ(trigger->State(), row.expected) << static_cast<int>(row.condition) << " " << row.quantity;
    }

    // Removing the entry is not the same as setting it to zero: there is no quantity to compare at
    // all.
    stock.itemIdToQuantity.Remove(itemId);
    const auto trigger = On({.type = TutorialTriggerType::PlayerEcoState,
                             .item = reference,
                             .condition = Condition::GreaterOrEqual,
                             .value = "5"});
    EXPECT_EQ(trigger->State(), TriggerState::On) << "an item not in the stock leaves the state as it is";
    // 9 would satisfy the condition, so the trigger stays On here only because the item is a
    // different one.
    stock.itemIdToQuantity.Set(otherId, 9);
    stock.itemQuantitiesChanged.Execute(otherId, 9);
    EXPECT_EQ(trigger->State(), TriggerState::On) << "another item changes nothing";
    stock.itemIdToQuantity.Set(itemId, 7);
    stock.itemQuantitiesChanged.Execute(itemId, 7);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
}

TEST_F(TutorialTriggers, ACampaignMissionHoldsOnlyWhileTheCampaignModeIsCurrent)
{
    auto& session = Get<PlayerSessionModel>();
    auto& deployment = Get<TeamDeploymentModel>();
    const auto& campaigns = Get<CampaignsConfigModel>();
    const uint32_t missionId = campaigns.missionIdsByReference.At("NORMAL_01_01");
    const uint32_t otherId = campaigns.missionIdsByReference.At("NORMAL_01_02");
    deployment.SetCurrentGameMode(GameMode::CAMPAIGN);
    // The mode is right from the start and the mission is wrong, so the mission alone keeps the
    // trigger from holding.
    session.SetCurrentPveMissionConfig(campaigns.missionsById.At(otherId));
    const auto trigger = On({.type = TutorialTriggerType::MissionSelected, .item = "NORMAL_01_01"});
    EXPECT_EQ(trigger->State(), TriggerState::On);

    session.SetCurrentPveMissionConfig(campaigns.missionsById.At(missionId));
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    // The selected mission stays the same; changing the mode is enough to have the trigger judged
    // again, in both directions.
    deployment.SetCurrentGameMode(GameMode::EVENT);
    EXPECT_EQ(trigger->State(), TriggerState::On) << "another game mode";
    deployment.SetCurrentGameMode(GameMode::CAMPAIGN);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);

    // An unknown reference is reported, but a working trigger is still returned, so the caller
    // gets no null.
    const auto other = On({.type = TutorialTriggerType::MissionSelected, .item = "NO_SUCH_MISSION"});
    EXPECT_EQ(console.Take("Tutorial trigger tried to listen for unknown mission id: NO_SUCH_MISSION"), 1);
    EXPECT_EQ(other->State(), TriggerState::On) << "a reference that names no mission never holds";
}

TEST_F(TutorialTriggers, AScreenSequenceIsJudgedOnlyAsItEnds)
{
    States().ChangeState<HUBState>();
    RunFrames(2);
    auto& ui = Get<UIModel>();
    // Both triggers hear the same event, and their items decide which of them completes.
    const auto inHub = On({.type = TutorialTriggerType::ScreenSequence, .item = "hub"});
    const auto inStore = On({.type = TutorialTriggerType::ScreenSequence, .item = "STORE"});
    EXPECT_EQ(inHub->State(), TriggerState::On) << "nothing is judged at start";

    // The hub is the current state as the sequence ends, so its trigger completes and the store's
    // does not.
    ui.screenSequenceEnded.Execute(true);
    EXPECT_EQ(inHub->State(), TriggerState::Completed);
    EXPECT_EQ(inStore->State(), TriggerState::On);

    States().ChangeState<PVECampaignChoiceState>();
    RunFrames(2);
    EXPECT_EQ(inHub->State(), TriggerState::Completed) << "a state change alone is not a sequence's end";
    // The hub has been left by now, so this end of a sequence takes the trigger back to On.
    ui.screenSequenceEnded.Execute(false);
    EXPECT_EQ(inHub->State(), TriggerState::On);
}

TEST_F(TutorialTriggers, AnOrderHoldsOnlyInBattleAndABadNameIsReported)
{
    States().ChangeState<HUBState>();
    RunFrames(2);
    // Two things are missing here: the game is in the hub and not in battle, and the name fits no
    // order. The bad name is reported, and the trigger just keeps waiting.
    const auto trigger = On({.type = TutorialTriggerType::OrderState, .item = "NoSuchOrder", .value = "ready"});
    EXPECT_EQ(console.Take("names no order NoSuchOrder"), 1);
    EXPECT_EQ(trigger->State(), TriggerState::On);
}

TEST_F(TutorialTriggers, AnEventMissionHoldsOnlyWhileTheEventModeIsCurrent)
{
    auto& session = Get<PlayerSessionModel>();
    auto& deployment = Get<TeamDeploymentModel>();
    deployment.SetCurrentGameMode(GameMode::EVENT);
    // The item is the event mission's numeric id written as text, unlike campaign missions, which
    // go by a reference.
    const auto trigger = On({.type = TutorialTriggerType::EventMissionSelected, .item = "42"});
    EXPECT_EQ(trigger->State(), TriggerState::On);

    const auto mission = New<EventMissionConfig>();
    mission->missionId = 42;
    session.SetCurrentEventMissionConfig(mission);
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    // The event mission stays selected, but leaving the mode is enough to take the trigger back.
    deployment.SetCurrentGameMode(GameMode::CAMPAIGN);
    EXPECT_EQ(trigger->State(), TriggerState::On);
    deployment.SetCurrentGameMode(GameMode::EVENT);
    EXPECT_EQ(On({.type = TutorialTriggerType::EventMissionSelected, .item = "42"})->State(), TriggerState::Completed)
        << "a mission selected already is judged at start";
    // Text that does not read as a number matches no mission, even with mission 42 selected and
    // the event mode current.
    EXPECT_EQ(On({.type = TutorialTriggerType::EventMissionSelected, .item = "x42"})->State(), TriggerState::On);
}

TEST_F(TutorialTriggers, AMissionsMedalsAndUnlockAreReadFromItsProgressOnly)
{
    const uint32_t missionId = Get<CampaignsConfigModel>().missionIdsByReference.At("NORMAL_01_01");
    auto& progression = Get<PlayerProgressionModel>();
    // Clears whatever progress the mission may have, so the triggers start from a mission that has
    // no entries at all.
    progression.missionIdToObjectives.Remove(missionId);
    progression.missionIdToUnlockState.Remove(missionId);
    const auto twoMedals = On({.type = TutorialTriggerType::MissionMedalsEarned, .item = "NORMAL_01_01", .value = "2"});
    const auto unlocked = On({.type = TutorialTriggerType::MissionUnlocked, .item = "NORMAL_01_01", .value = "true"});
    // Both kinds count as prerequisites, which a chain waits for before it turns to its other
    // triggers.
    EXPECT_TRUE(twoMedals->IsPrerequisite());
    EXPECT_TRUE(unlocked->IsPrerequisite());
    EXPECT_EQ(twoMedals->State(), TriggerState::On) << "a mission without progress leaves the state as it is";

    struct Row
    {
        int objectives;
        TriggerState expected;
    };
    // A medal is one of the three lowest bits, and the number must match exactly. 1 | 4 has two
    // medals and completes, 7 has three and 2 has one, so both miss. In 8 | 2 | 1 the bit 8 is not
    // counted, which leaves two.
    const Row rows[] = {{1 | 4, TriggerState::Completed},
                        {7, TriggerState::On},
                        {2, TriggerState::On},
                        {8 | 2 | 1, TriggerState::Completed}};
    for (const Row& row : rows) {
        progression.missionIdToObjectives.Set(missionId, row.objectives);
        progression.missionObjectivesChanged.Execute(missionId, row.objectives);
        EXPECT_EQ(twoMedals->State(), row.expected) << "objectives " << row.objectives;
    }

    // The events above went out for this mission too, but without an unlock entry they left this
    // trigger alone.
    EXPECT_EQ(unlocked->State(), TriggerState::On);
    progression.missionIdToUnlockState.Set(missionId, true);
    // The unlock state is announced through the objectives' event. The count sent with it does not
    // matter to this trigger, which reads the unlock entry.
    progression.missionObjectivesChanged.Execute(missionId, 0);
    EXPECT_EQ(unlocked->State(), TriggerState::Completed);
    progression.missionIdToUnlockState.Set(missionId, false);
    progression.missionObjectivesChanged.Execute(missionId, 0);
    EXPECT_EQ(unlocked->State(), TriggerState::On);
}

TEST_F(TutorialTriggers, ACombatTagHoldsOnceAnyLivingAgentOfTheBattleWorldCarriesIt)
{
    const auto world = New<Quillon::Environment>(64.0f, 0);
    // Adds an agent to the battle world, with an actor as its body if asked for, and returns the
    // module through which the test sets the agent's tags.
    const auto join = [&](bool withBody) {
        const auto agent = New<Quillon::Agent>();
        if (withBody) {
            agent->actor = New<Quillon::Actor>(SceneObject::Create("Soldier"));
        }
        world->AddAgent(agent);
        const auto module = New<Quillon::ArchetypeModule>(New<Quillon::Archetype>());
        agent->AddModule(module);
        return module;
    };
    // Turned on before any world exists, so the trigger has to find the battle world when it is
    // added later.
    const auto trigger = On({.type = TutorialTriggerType::CombatState, .item = "Stunned"});
    // World 1 comes first and stays empty. The trigger must not settle for it, as the battle is
    // world 0.
    Quillon::EnvironmentManager::Instance().AddEnvironment(1, New<Quillon::Environment>(64.0f, 1));
    Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
    const auto bodiless = join(false);
    const auto soldier = join(true);
    EXPECT_EQ(trigger->State(), TriggerState::On);

    // The tag is the right one, so the missing body is the sole reason for not holding.
    bodiless->AddTag("Stunned");
    EXPECT_EQ(trigger->State(), TriggerState::On) << "an agent without a body is skipped";
    soldier->AddTag("Aiming");
    EXPECT_EQ(trigger->State(), TriggerState::On);
    soldier->AddTag("Stunned");
    EXPECT_EQ(trigger->State(), TriggerState::Completed);
    // Unlike the triggers that follow a model, this one keeps its result when the cause is gone.
    soldier->RemoveTag("Stunned");
    EXPECT_EQ(trigger->State(), TriggerState::Completed) << "it never goes back";

    // The trigger stops listening before the worlds it watches are disposed of.
    trigger->TurnOff();
    // The manager is a single shared instance, so worlds left in it would still be there for a
    // later test.
    Quillon::EnvironmentManager::Instance().Dispose();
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
        // These tests open real popups, which the empty scenes of the other fixture do not provide
        // for.
        UseEmptyScenesWithPopups();
        EXPECT_TRUE(LoadConfiguration());
    }
};

TEST_F(TutorialPopupTrigger, HoldsOnceItsPopupHasShownAndBlocksInputWhileItOpens)
{
    TutorialActionConfig open;
    open.type = TutorialActionType::OpenPopup;
    open.valueString = "StoreRatingPopup";
    // Waits for the popup to be shown; the value false, used in the next test, asks for the
    // opposite.
    const auto trigger = TutorialRuntimeTriggerBase::Construct(
        {.type = TutorialTriggerType::Popup, .item = "StoreRatingPopup", .value = "true"}, nullptr);
    trigger->TurnOn();
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On);

    int opened = 0;
    const Ref<AsyncAction> action = AsyncAction::Construct(open);
    // The callback captures a local counter by reference, so the action must not call it after
    // this test has ended.
    action->Proceed(Delegate<void()>::Unowned([&] { ++opened; }), {});
    // The action reports as soon as it has asked for the popup. The popup itself appears frames
    // later, and waiting for that is the trigger's part.
    EXPECT_EQ(opened, 1);
    auto& ui = Get<UIModel>();
    EXPECT_TRUE(RunUntil([&] { return ui.IsBlockForReason(BlockAllUIReason::Default); }));
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On) << "while the popup opens";
    // Completing and lifting the block go together, so the player can use the popup once it has
    // shown.
    EXPECT_TRUE(RunUntil([&] { return trigger->State() == TutorialRuntimeTriggerState::Completed; }));
    EXPECT_FALSE(ui.IsBlockForReason(BlockAllUIReason::Default));

    open.valueString = "NoSuchPopup";
    AsyncAction::Construct(open)->Proceed(Delegate<void()>::Unowned([&] { ++opened; }), {});
    // An unknown name is reported on the console alone: the success callback is not called, and
    // the count stays at 1.
    EXPECT_EQ(console.Take("Cannot find any popup type Vantor.UI.Popups.NoSuchPopup"), 1);
    EXPECT_EQ(opened, 1) << "nothing opens, and nothing is reported";
}

TEST_F(TutorialPopupTrigger, APopupThatMustBeGoneBlocksInputOnlyWhileItIsInFront)
{
    auto& ui = Get<UIModel>();
    TutorialActionConfig open;
    open.type = TutorialActionType::OpenPopup;
    open.valueString = "StoreRatingPopup";
    // Waits until the popup has been shown and not merely until it is current, since it can be in
    // front while still opening. The handle is tested first because there may be no current popup.
    const auto openPopup = [&] {
        AsyncAction::Construct(open)->Proceed(Delegate<void()>::Unowned([] {}), {});
        const auto shown = [] {
            const Handle<IPopup> current = GameAccessor::Popup().CurrentPopup();
            return current && current->IsShowed();
        };
        EXPECT_TRUE(RunUntil(shown));
    };
    // Closing takes frames as well, so this returns only once no popup is current.
    const auto closePopup = [&] {
        GameAccessor::Popup().CurrentPopup()->Close();
        EXPECT_TRUE(RunUntil([] { return GameAccessor::Popup().CurrentPopup() == nullptr; }));
    };
    // With the value false the trigger is reversed: it holds while the popup is absent and blocks
    // input while it is in front.
    const auto trigger = TutorialRuntimeTriggerBase::Construct(
        {.type = TutorialTriggerType::Popup, .item = "StoreRatingPopup", .value = "false"}, nullptr);
    trigger->TurnOn();
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::Completed) << "no popup is in front";

    openPopup();
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::On);
    EXPECT_TRUE(ui.IsBlockForReason(BlockAllUIReason::Default));
    closePopup();
    EXPECT_EQ(trigger->State(), TutorialRuntimeTriggerState::Completed);
    EXPECT_FALSE(ui.IsBlockForReason(BlockAllUIReason::Default)) << "taps reach the game again";

    // Opened again so that the trigger is turned off while its own block is in place, which it
    // then has to take away.
    openPopup();
    EXPECT_TRUE(ui.IsBlockForReason(BlockAllUIReason::Default));
    trigger->TurnOff();
    EXPECT_FALSE(ui.IsBlockForReason(BlockAllUIReason::Default)) << "a trigger that stops listening leaves no block";

    // The test sets the block itself, for the same reason the trigger uses. The trigger is turned
    // on while the popup is still open, finds the block there and must not lift it when the popup
    // closes.
    ui.BlockUI(BlockAllUIReason::Default);
    trigger->TurnOn();
    closePopup();
    EXPECT_TRUE(ui.IsBlockForReason(BlockAllUIReason::Default)) << "a block set by another stays";
    // The block belongs to the test, so the test has to remove it.
    ui.TryRemoveBlockUI(BlockAllUIReason::Default);
    trigger->TurnOff();
}

TEST_F(TutorialPopupTrigger, AnAwaitedPopupBlocksInputOnlyUntilItHasShown)
{
    auto& ui = Get<UIModel>();
    int reported = 0;
    // Starts an action of the given type for the same popup and returns it, so the caller can keep
    // it alive while it goes on waiting after its report.
    const auto start = [&](TutorialActionType type) {
        TutorialActionConfig record;
        record.type = type;
        record.valueString = "StoreRatingPopup";
        const Ref<AsyncAction> action = AsyncAction::Construct(record);
        action->Proceed(Delegate<void()>::Unowned([&] { ++reported; }), {});
        return action;
    };
    const auto wait = start(TutorialActionType::BlockUIWaitPopUp);
    EXPECT_EQ(reported, 1) << "the wait reports at once";
    // Gives the waiting action frames in which it could block too early.
    RunFrames(2);
    EXPECT_FALSE(ui.IsBlockForReason(BlockAllUIReason::Default)) << "no popup has come yet";

    const auto open = start(TutorialActionType::OpenPopup);
    // The block must be seen to come and then to go. Checking just the end would also pass if
    // input had never been blocked.
    EXPECT_TRUE(RunUntil([&] { return ui.IsBlockForReason(BlockAllUIReason::Default); }));
    EXPECT_TRUE(RunUntil([&] { return !ui.IsBlockForReason(BlockAllUIReason::Default); }));
    EXPECT_TRUE(GameAccessor::Popup().CurrentPopup()->IsShowed());

    // The popup is still in front and fully shown. A block set now would have no later showing to
    // end it.
    const auto again = start(TutorialActionType::BlockUIWaitPopUp);
    RunFrames(2);
    EXPECT_FALSE(ui.IsBlockForReason(BlockAllUIReason::Default)) << "a popup shown already is not waited for";
    // Three actions were started, and each has reported exactly once.
    EXPECT_EQ(reported, 3);
}

} // namespace
} // namespace Testing
