/*
 * Checks the game's states as a set: their old names, header marks, contexts, saving, and the rule
 * that holds a player at new soldiers. The tests of StatesTest move the state machine and look at
 * where it ends and what its history holds. ToolSetupTest leaves the game's Setup to each test,
 * because its tests need different setups.
 */
#include "game/flow/states/StateUtils.h"

#include "base/types/TypeRegistry.h"
#include "framework/states/StatePersistence.h"
#include "game/app/GameTypes.h"
#include "game/app/setup/AvailableOn.h"
#include "game/app/setup/QAToolSetup.h"
#include "game/app/setup/SandBoxSetup.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "support/Throws.h"
#include "support/engine/TestContent.h"
#include "support/game/BuiltInAssets.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

using Testing::ThrownMessage;

class StatesTest : public Testing::GameTest
{
};

TEST_F(StatesTest, EveryNameLeadsBackToItsState)
{
    for (const Handle<StateController>& state : States().GetStates()) {
        // These three are left out of the round trip: NoneState has no name, for instance, and
        // TAP_TO_PLAY can be written but not read back, as checked below.
        if (NotEqualsAny<NoneState, InitState, TapToPlayState>(*state)) {
            EXPECT_EQ(StateUtils::FromOldEnumString(StateUtils::ToOldEnumString(*state)).type, &state->GetType());
        }
    }
    EXPECT_EQ(StateUtils::FromOldEnumString("NONE").type, nullptr);
    EXPECT_EQ(StateUtils::FromOldEnumString("PICK_TEAM_ORDER_PVP").gameMode, GameMode::PVP);
    EXPECT_EQ(StateUtils::ToOldEnumString(*States().GetState<TapToPlayState>()), "TAP_TO_PLAY");
    EXPECT_EQ(ThrownMessage([] { StateUtils::FromOldEnumString("TAP_TO_PLAY"); }), "Type TAP_TO_PLAY is not defined");
    EXPECT_EQ(ThrownMessage([] { StateUtils::FromOldEnumString("hub"); }), "Type hub is not defined");
    EXPECT_EQ(ThrownMessage([] { StateUtils::ToOldEnumString(*States().GetState<NoneState>()); }),
              "Type NoneState is not defined");
}

TEST_F(StatesTest, MarksAreInherited)
{
    EXPECT_EQ(TryGetHeaderButtons(*States().GetState<RewardBattlePVPState>()), HeaderButtonStatus::HIDDEN);
    EXPECT_EQ(TryGetHeaderButtons(*States().GetState<CreditsState>()), std::nullopt);
}

TEST_F(StatesTest, AContextThatDiffersEntersTheStateAgain)
{
    States().ChangeState<StoreState>();
    // A context with default values equals having none, so the state isn't entered again.
    States().ChangeState<StoreState>(New<StoreStateContext>());
    EXPECT_EQ(States().GetHistory().size(), 1);

    const auto scrolled = New<StoreStateContext>();
    scrolled->offerIndex = 3;
    States().ChangeState<StoreState>(scrolled);
    // The same state now stands in the history twice, since offerIndex 3 differs from the default.
    EXPECT_EQ(States().GetHistory().size(), 2);
    // Contexts of different classes are unequal even when both are untouched.
    EXPECT_FALSE(New<GachaStoreStateContext>()->IsEqualTo(New<StoreStateContext>().Get()));
}

TEST_F(StatesTest, ContextsComeBackFromASave)
{
    // The id is above 2147483647, so a signed 32-bit number in the save would spoil it.
    const auto sheet = New<SoldierSheetStateContext>(4000000000u);
    sheet->slotId = 2;
    States().ChangeState<SoldierSheetState>(sheet);
    States().ChangeState<FindItemState>(New<FindItemStateContext>(9u));
    const Json saved = PackStateMachine(States());

    States().Reset();
    RestoreStateMachine(States(), saved);
    EXPECT_EQ(States().GetState<FindItemState>()->GetStateContext()->findItemId, 9);
    // Steps back from FindItemState, which shows that the history was saved as well as the current
    // state.
    States().TryRestoreState();
    EXPECT_TRUE(States().CurrentState()->ContextIsEqualTo(sheet.Get()));
    // The id is the same but the slot isn't set, so the contexts differ: slotId came back from the
    // save too.
    EXPECT_FALSE(States().CurrentState()->ContextIsEqualTo(New<SoldierSheetStateContext>(4000000000u).Get()));
}

TEST_F(StatesTest, NewSoldiersHoldThePlayerUntilEachIsSeen)
{
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    session.newUnlockableSoldierIds = {1, 2};
    // Returns the state the player really ends in, which is still NewSoldierAvailableState when
    // the change is refused.
    const auto leaveFor = [](const TypeInfo& state) {
        States().ChangeState<NewSoldierAvailableState>();
        States().ChangeState(state);
        return States().CurrentState()->TypeName();
    };

    // The soldier sheet can be reached while both ids are still waiting; the hub can't while even
    // one is.
    EXPECT_EQ(leaveFor(TypeOf<SoldierSheetState>()), "SoldierSheetState");
    Send<SoldierEvent>(SoldierEvent::MARK_POPUP_AS_READ, 1u);
    EXPECT_EQ(session.newUnlockableSoldierIds, PlayerSessionModel::Ids{2});
    EXPECT_EQ(leaveFor(TypeOf<HUBState>()), "NewSoldierAvailableState");
    // Id 0 is not in the list, yet after it the hub is open, although 2 was never marked by its
    // own id.
    Send<SoldierEvent>(SoldierEvent::MARK_POPUP_AS_READ, 0u);
    EXPECT_EQ(leaveFor(TypeOf<HUBState>()), "HUBState");
}

class ToolSetupTest : public Testing::EngineTest
{
protected:
    ToolSetupTest()
    {
        // The content's assets, such as the platform's game configuration that the social service loads.
        RegisterGameTypes(Global<TypeRegistry>());
        Testing::MountGameContent();
        BuiltInAssets::Install();
    }

    // Holds the bits of all modes but the sandbox. It is asked after Setup, since the answer
    // depends on which setup ran.
    const AvailableOnAttribute notInSandbox{.targetMode = ~ModeMask::Sandbox};
};

TEST_F(ToolSetupTest, TheQAToolHasAllThatItsServicesNeed)
{
    Game::Instance().Setup(QAToolSetup());
    EXPECT_TRUE(notInSandbox.IsAvailable());
    // The tool doesn't run in the Game mode, so a mark for Game alone shuts it out.
    EXPECT_FALSE(AvailableOnAttribute{.targetMode = ModeMask::Game}.IsAvailable());
}

TEST_F(ToolSetupTest, TheSandboxLaunchesInTheInitStateToo)
{
    Game::Instance().Setup(SandBoxSetup());
    EXPECT_TRUE(Game::Instance().stateMachine.GetLaunchState()->Is<InitState>());
    EXPECT_FALSE(notInSandbox.IsAvailable());
}

} // namespace
} // namespace Halberd
