/*
 * Checks how the state machine switches, refuses, goes back, saves and restores. The fixture
 * creates four states and enters the launch state, so a test begins in Boot with one history entry
 * and an empty journal. States note "+" on entry and "-" on exit, which shows the order of the
 * hooks, while History() gives the entries with their tab numbers. The history and the current
 * state are checked separately, because redirects, SetState and nested switches can make them
 * differ.
 */
#include "framework/game/Game.h"
#include "framework/states/StatePersistence.h"
#include "framework/states/StateSwitchInterceptor.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

namespace Vantor {
namespace {

using Testing::Journal;
using Testing::ThrownMessage;

class TabContext : public StateContextData
{
    DECLARE_TYPE(TabContext, StateContextData);

public:
    static void Describe(TypeBuilder<TabContext>& type) { type.Field("tab", &TabContext::tab); }

    explicit TabContext(int tabIndex = 0) : tab(tabIndex) {}

    bool IsEqualTo(const StateContextData* other) const override
    {
        // The base check comes first, and the cast is read just when that has passed.
        return Super::IsEqualTo(other) && Cast<TabContext>(other)->tab == tab;
    }

    int tab;
};

// Adds nothing to its base, so that a context can differ from the expected one by its class alone.
class DerivedContext final : public TabContext
{
    DECLARE_TYPE(DerivedContext, TabContext);
};

class NotingState : public StateController
{
    DECLARE_TYPE(NotingState, StateController);

protected:
    void OnEnter() override { Journal::Note("+" + TypeName()); }
    void OnExit() override { Journal::Note("-" + TypeName()); }
};

class Boot final : public NotingState
{
    DECLARE_TYPE(Boot, NotingState);

public:
    static void Describe(TypeBuilder<Boot>& type) { type.Mark(LaunchState()); }
};

class Hub final : public NotingState
{
    DECLARE_TYPE(Hub, NotingState);

public:
    static void Describe(TypeBuilder<Hub>& type) { type.Mark(RootState()); }
};

class Store final : public NotingState
{
    DECLARE_TYPE(Store, NotingState);

public:
    // Ties the state to its context class. When a change brings no context, the state gets a new
    // one with tab 0.
    static void Describe(TypeBuilder<Store>& type) { type.Mark(StateContextProvider::Of<TabContext>()); }
};

class Pick final : public SubStateController
{
    DECLARE_TYPE(Pick, SubStateController);
};

class Place final : public SubStateController
{
    DECLARE_TYPE(Place, SubStateController);
};

class Deploy final : public StateController
{
    DECLARE_TYPE(Deploy, StateController);

public:
    Deploy()
    {
        // The nested machine has to be set before it can be asked for on the next line.
        SetSubStateMachine(New<NestedStateMachine>());
        SubStateMachine()->CreateStates(TypesOf<Pick, Place>());
    }

private:
    // Each visit starts in Pick, and the reset on leaving clears the nested history, so no earlier
    // visit can be gone back to.
    void OnEnter() override { SubStateMachine()->ChangeState<Pick>(); }
    void OnExit() override { SubStateMachine()->Reset(); }
};

// Sends whatever is asked for to Target, without looking at either state.
template <class Target>
class RedirectTo final : public StateSwitchInterceptor
{
    DECLARE_TYPE(RedirectTo, StateSwitchInterceptor);

    const TypeInfo* TryIntercept(const TypeInfo*, const TypeInfo&) override { return &TypeOf<Target>(); }
};

// Suggests no other state and instead turns down a switch to Refused; other states pass.
template <class Refused>
class Refuse final : public StateSwitchInterceptor
{
    DECLARE_TYPE(Refuse, StateSwitchInterceptor);

    const TypeInfo* TryIntercept(const TypeInfo*, const TypeInfo&) override { return nullptr; }
    bool TryRefuse(const TypeInfo& toState) override { return toState == TypeOf<Refused>(); }
};

class StateMachineTest : public Testing::EngineTest
{
protected:
    StateMachineTest()
    {
        machine.CreateStates(TypesOf<Boot, Hub, Store, Deploy>());
        machine.SetLaunchState();
        // Throws away the entry into Boot, so that the tests see just their own changes.
        Journal::Take();
    }

    /// Such as "Boot Store(2)".
    std::string History() const
    {
        std::string text;
        for (const StateHistoryEntry& entry : machine.GetHistory()) {
            text += (text.empty() ? "" : " ") + entry.stateType->Name();
            // A state without a tab context appears as its bare name, so "Store" and "Store(0)"
            // are different results.
            if (const TabContext* context = Cast<TabContext>(entry.stateData)) {
                text += "(" + std::to_string(context->tab) + ")";
            }
        }
        return text;
    }

    static Json Entry(const TypeInfo& state, Json data)
    {
        // The context is stored as text inside the JSON, with "null" for a state that has none.
        return Json::Members{{"history_type", state.QualifiedName()}, {"history_data", std::move(data)}};
    }

    ApplicationStateMachine machine;
};

TEST_F(StateMachineTest, TheOldStateStaysCurrentUntilTheHooksHaveRun)
{
    const auto noteCurrent = [&] { Journal::Note(machine.CurrentState()->TypeName()); };
    machine.GetLaunchState()->onExited.Add({&machine, noteCurrent});
    machine.GetState<Hub>()->onEntered.Add({&machine, noteCurrent});
    machine.onStateChanged.Add([](StateController* previous, StateController& next) {
        Journal::Note(previous->TypeName() + ">" + next.TypeName());
    });
    machine.ChangeState<Hub>();
    // Boot is still current when its exit and even Hub's entry are reported. The change is
    // announced last, and from then on Hub is current.
    EXPECT_EQ(Journal::Take(), "-Boot Boot +Hub Boot Boot>Hub");
    EXPECT_TRUE(machine.IsCurrentState<Hub>());
    // Ids follow the order of creation from zero, and Hub is second in the list.
    EXPECT_EQ(machine.CurrentState()->Id(), 1);
}

TEST_F(StateMachineTest, ChangeStateReentersUnlessTheContextIsEqual)
{
    machine.ChangeState<Store>(New<TabContext>(2));
    // An equal context makes the second call do nothing, so Store is entered once.
    machine.ChangeState<Store>(New<TabContext>(2));
    EXPECT_EQ(Journal::Take(), "-Boot +Store");

    machine.ChangeState<Store>();
    // Without a context the state is left and entered again at each call. Both visits have tab 0,
    // so the history gains one entry, not two.
    machine.ChangeState<Store>();
    EXPECT_EQ(Journal::Take(), "-Store +Store -Store +Store");
    EXPECT_EQ(History(), "Boot Store(2) Store(0)");
}

TEST_F(StateMachineTest, AContextOfAnotherClassIsDropped)
{
    machine.ChangeState<Store>(New<DerivedContext>());
    // The class has to match exactly. The derived context is dropped, and no default takes its
    // place.
    EXPECT_FALSE(machine.CurrentState()->HasContext());
    // Hub has no context class at all, so what is given to it is dropped too.
    machine.ChangeState<Hub>(New<TabContext>());
    EXPECT_EQ(History(), "Boot Store Hub");
}

TEST_F(StateMachineTest, SetStateGivesNoContextAndKeepsOrReplacesTheHistory)
{
    machine.SetState<Store>();
    // Store is already current, so nothing happens: it is not entered again, and the history is
    // not replaced either.
    machine.SetState(TypeOf<Store>(), false);
    EXPECT_EQ(Journal::Take(), "-Boot +Store");
    EXPECT_FALSE(machine.TryGetCurrentStateContext<TabContext>());
    // SetState made Store current without giving it an entry in the history.
    EXPECT_EQ(History(), "Boot");

    // With false the history is thrown away and starts anew with this state.
    machine.SetState(TypeOf<Deploy>(), false);
    EXPECT_EQ(History(), "Deploy");
    machine.SetRootState();
    EXPECT_EQ(History(), "Hub");
}

TEST_F(StateMachineTest, TheFirstInterceptorDecidesButNotOverTheLaunchStateOrTheHistory)
{
    machine.CreateInterceptors(TypesOf<RedirectTo<Hub>, RedirectTo<Deploy>>());
    machine.ChangeState<Store>();
    machine.SetLaunchState();
    EXPECT_EQ(Journal::Take(), "-Boot +Hub -Hub +Boot");
    // The first interceptor led to Hub, but the history holds Store, the state that was asked for.
    // The launch state was not redirected.
    EXPECT_EQ(History(), "Boot Store(0) Boot");
}

TEST_F(StateMachineTest, ARefusedStateLeavesTheCurrentOneAndTheHistoryAsTheyWere)
{
    machine.CreateInterceptors(TypesOf<Refuse<Store>>());
    machine.ChangeState<Hub>();
    Journal::Take();

    machine.ChangeState<Store>();
    // A refusal holds for SetState as well, and the history it would have replaced stays.
    machine.SetState(TypeOf<Store>(), false);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_TRUE(machine.IsCurrentState<Hub>());
    EXPECT_EQ(History(), "Boot Hub");

    machine.ChangeState<Deploy>();
    // The refused Store left no entry, so going back from Deploy leads straight to Hub.
    EXPECT_TRUE(machine.TryRestoreState());
    EXPECT_TRUE(machine.IsCurrentState<Hub>());
    EXPECT_EQ(History(), "Boot Hub");
}

TEST_F(StateMachineTest, GoesBackThroughSubStatesFirstAndRestoresTheEditedContext)
{
    machine.onStateRestored.Add([](StateController& state) { Journal::Note("restored"); });
    machine.ChangeState<Store>();
    // Edits the context in place. Going back later must bring this 5 and not the 0 it was created
    // with.
    machine.TryGetCurrentStateContext<TabContext>()->tab = 5;
    machine.ChangeState<Deploy>();
    machine.GetState<Deploy>()->SubStateMachine()->ChangeState<Place>();
    machine.GetState<Deploy>()->subStateChanged.Add(
        [](SubStateController*, SubStateController& next) { Journal::Note(next.TypeName()); });
    EXPECT_EQ(machine.PeekState(TypeOf<Deploy>()), &TypeOf<Store>());
    Journal::Take();

    // Deploy has gone from Pick to Place, so the first step back stays inside it and returns to
    // Pick. The second finds no earlier sub-state and leaves for Store.
    EXPECT_TRUE(machine.TryRestoreState());
    EXPECT_EQ(Journal::Take(), "Pick");
    EXPECT_TRUE(machine.TryRestoreState());
    EXPECT_EQ(Journal::Take(), "+Store restored");
    EXPECT_EQ(machine.TryGetCurrentStateContext<TabContext>()->tab, 5);
    EXPECT_EQ(History(), "Boot Store(5)");

    EXPECT_TRUE(machine.TryRestoreState());
    // Boot is the sole entry left, so there is nowhere to go back to and it stays current.
    EXPECT_FALSE(machine.TryRestoreState());
    EXPECT_TRUE(machine.IsCurrentState<Boot>());
}

TEST_F(StateMachineTest, TheOuterSwitchOverwritesOneMadeFromItsHook)
{
    machine.GetState<Hub>()->onEntered.Add({&machine, [&] { machine.ChangeState<Store>(); }});
    machine.ChangeState<Hub>();
    // The inner switch starts while Boot is still current, so Boot is left a second time. The
    // outer switch then finishes and makes Hub current over Store, though both are in the history.
    EXPECT_EQ(Journal::Take(), "-Boot +Hub -Boot +Store");
    EXPECT_TRUE(machine.IsCurrentState<Hub>());
    EXPECT_EQ(History(), "Boot Store(0) Hub");
}

TEST_F(StateMachineTest, ResetRunsNoExitHookAndMisuseIsNamed)
{
    machine.Reset();
    // The current state is dropped without its exit hook being run.
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_FALSE(machine.CurrentState());
    EXPECT_FALSE(machine.TryRestoreState());
    EXPECT_EQ(ThrownMessage([&] { machine.PopHistoryHead(); }), "History is empty, nothing to pop!");
    EXPECT_EQ(ThrownMessage([&] { machine.ChangeState<Pick>(); }), "Pick wasn't registered in state machine!");
    EXPECT_EQ(ThrownMessage([&] { NestedStateMachine().SetLaunchState(); }), "No launch state defined!");
    EXPECT_EQ(ThrownMessage([&] { NestedStateMachine().SetRootState(); }), "No root state defined!");
    // Pick is a sub-state and does not belong in this machine, while Hub is already in it.
    EXPECT_THROW(machine.CreateState(TypeOf<Pick>()), ArgumentError);
    EXPECT_THROW(machine.CreateState(TypeOf<Hub>()), ArgumentError);
}

TEST_F(StateMachineTest, TheSavedSectionComesBackWithItsContexts)
{
    const Json boot = Entry(TypeOf<Boot>(), "null");
    EXPECT_EQ(PackStateMachine(machine),
              Json(Json::Members{{"version", 1}, {"current_state", boot}, {"history", Json::Array{boot}}}));

    machine.ChangeState<Store>(New<TabContext>(3));
    const Json section = PackStateMachine(machine);
    // Empties the machine first, so that what is found afterwards comes from the section alone.
    machine.Reset();
    RestoreStateMachine(machine, section);
    EXPECT_EQ(History(), "Boot Store(3)");
    EXPECT_EQ(machine.TryGetCurrentStateContext<TabContext>()->tab, 3);

    // A state that is current already keeps the context it has.
    machine.ChangeState<Store>(New<TabContext>(4));
    RestoreStateMachine(machine, section);
    EXPECT_EQ(History(), "Boot Store(3)");
    // The history goes back to tab 3, but Store is not entered again and keeps its 4.
    EXPECT_EQ(machine.TryGetCurrentStateContext<TabContext>()->tab, 4);
}

TEST_F(StateMachineTest, ABadContextInAnOldSaveCostsOnlyThatContext)
{
    // The tab of 9 must not get through, as the context's class is not the one Store expects.
    const Json foreign = Json::Members{{"$type", TypeOf<DerivedContext>().QualifiedName()}, {"tab", 9}};
    const Json::Array history = {Entry(TypeOf<Store>(), foreign.ToText()), Entry(TypeOf<Hub>(), "{")};
    // Here the current state is a bare name and there is no version, and the section is still
    // accepted.
    RestoreStateMachine(machine,
                        Json::Members{{"current_state", TypeOf<Store>().QualifiedName()}, {"history", history}});
    // One message for the context of the wrong class and one for the text that is not JSON. Both
    // states stay in the history, and Store gets a default context.
    EXPECT_EQ(console.Take("Context deserialization error: "), 2);
    EXPECT_EQ(History(), "Store(0) Hub");
    EXPECT_TRUE(machine.TryGetCurrentStateContext<TabContext>());
}

TEST_F(StateMachineTest, ABadSectionChangesNothing)
{
    const Json hub = Entry(TypeOf<Hub>(), "null");
    const Json stranger = Entry(TypeOf<Pick>(), "null");
    // In turn: an unknown current state, an unknown state in the history, no current state, and a
    // history that is not an array.
    const std::pair<Json, Json> sections[] = {
        {stranger, Json::Array{hub}}, {hub, Json::Array{stranger}}, {Json(), Json::Array{hub}}, {hub, hub}};
    for (const auto& [current, history] : sections) {
        const Json section = Json::Members{{"version", 1}, {"current_state", current}, {"history", history}};
        EXPECT_THROW(RestoreStateMachine(machine, section), Error) << section.ToText();
    }
    // The checks must come before any change: after four failures the history is as it was and no
    // hook has run.
    EXPECT_EQ(History(), "Boot");
    EXPECT_EQ(Journal::Take(), "");
}

} // namespace
} // namespace Vantor
