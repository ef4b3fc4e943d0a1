/*
 * Checks the life cycle that ABattleState gives its states: the order of the hooks, the
 * announcement of the state's id, the transition, and the handling of the world and the timer. One
 * probe state writes each hook into a string, and a second one serves as a place to go. The tests
 * compare that string and the list of announced ids as a whole, so an extra, missing or misplaced
 * call fails them. The probe's flags have to be set before the moment at which the state reads
 * them.
 */
#include "game/battle/states/ABattleState.h"
#include "BattleStateTest.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Timer.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"

namespace Halberd {
namespace {

/// Notes its hooks, and completes once told to. Its timer survives it when asked.
class FirstProbeState : public ABattleState
{
    DECLARE_TYPE(FirstProbeState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::INTRO; }

    std::string hooks;
    bool isDone = false;
    bool keepsTimer = false;
    const TypeInfo* next = nullptr;
    // Exposes the base's handle, which the tests expect to be empty once the world is removed or
    // the state is left.
    Handle<Quillon::Environment> world() const { return environment; }

private:
    void Note(std::string_view hook) { hooks.append(hooks.empty() ? "" : " ").append(hook); }

    // The note and the timer flag come before the base call, because that call may already report
    // an existing world and so add "world" to the hooks.
    void Initialize() override
    {
        Note("initialize");
        keepTimerOnDispose = keepsTimer;
        ABattleState::Initialize();
    }

    void OnEnvironmentAdded(int layerId) override
    {
        // The base goes first, as it sets the environment that the timer below is created with.
        ABattleState::OnEnvironmentAdded(layerId);
        Note("world");
        // A world that comes back adds another "world" note but does not replace a timer that is
        // still there.
        if (!timer) {
            timer = New<Quillon::Timer>("Probe", 10.0f, false, environment);
        }
    }

    void OnBind() override { Note("bind"); }
    // Records the battle state as it is during the start. The tests expect OUT_OF_BATTLE here,
    // which shows that the state's own id is not yet reported.
    void OnStart() override { Note(fmt::format("start:{}", EnumName(battleModel->BattleState()))); }
    void OnEvaluate() override { Note("evaluate"); }
    bool IsCompleted() override { return isDone; }
    void OnUnbind() override { Note("unbind"); }
    void OnDispose() override { Note("dispose"); }

    BattleTransition GetTransition() override
    {
        // Without a next type the state completes but asks for no move.
        return next ? BattleTransition::Sibling(*next) : BattleTransition::None();
    }
};

class SecondProbeState final : public ABattleState
{
    DECLARE_TYPE(SecondProbeState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::PRE_BATTLE_START; }
};

} // namespace

class ABattleStateTest : public Testing::BattleStateTest
{
protected:
    ABattleStateTest()
    {
        battle->battleStateChanged.Bind({battle.Get(), [this](BattleStateType state) { heard.push_back(state); }});
    }

    // Initialised by creating the states, so both probes are in the machine before the
    // constructor's body or a test uses them.
    FirstProbeState& first = CreateProbeStates();
    std::vector<BattleStateType> heard;

private:
    FirstProbeState& CreateProbeStates()
    {
        CreateStates<FirstProbeState, SecondProbeState>();
        return *machine->GetState<FirstProbeState>();
    }
};

TEST_F(ABattleStateTest, AStateIsStartedBeforeItsIdIsHeardAndCompletesAnEndOfFrameLater)
{
    // Completion is already allowed on entry, yet nothing is evaluated until frames are run.
    first.isDone = true;
    first.next = &TypeOf<SecondProbeState>();
    Enter<FirstProbeState>();

    // The world exists already, so it is reported while the state initialises, before the start.
    EXPECT_EQ(first.hooks, "initialize world bind start:OUT_OF_BATTLE");
    EXPECT_EQ(heard, std::vector{BattleStateType::INTRO});
    EXPECT_EQ(first.world(), world);

    RunFrames();
    EXPECT_TRUE(IsIn<SecondProbeState>());
    EXPECT_EQ(first.hooks, "initialize world bind start:OUT_OF_BATTLE evaluate unbind dispose");
    EXPECT_EQ(heard, (std::vector{BattleStateType::INTRO, BattleStateType::PRE_BATTLE_START}));
    // The timer made when the world was reported is dropped on leaving, because keepsTimer was
    // left false.
    EXPECT_FALSE(first.GetTimer());
}

TEST_F(ABattleStateTest, AStateWithoutASiblingMoveStaysAndOneThatMovesToItselfIsNotEnteredAgain)
{
    // The null case asks for no transition and the other for a move to the same state. Both must
    // evaluate once in three frames and then stay.
    for (const TypeInfo* next : {static_cast<const TypeInfo*>(nullptr), &TypeOf<FirstProbeState>()}) {
        first.isDone = true;
        first.next = next;
        Enter<FirstProbeState>();
        RunFrames(3);
        EXPECT_TRUE(IsIn<FirstProbeState>());
        EXPECT_EQ(first.hooks, "initialize world bind start:OUT_OF_BATTLE evaluate");
        machine->Reset();
        // The model goes back to OUT_OF_BATTLE, so the second round starts like the first. The
        // hooks are cleared last because the reset itself adds "unbind dispose".
        battle->EndBattle();
        first.hooks.clear();
    }
}

TEST_F(ABattleStateTest, ALeftStateHearsNoLaterWorldAndKeepsItsTimerOnlyWhenAsked)
{
    // The flag is copied during Initialize, so setting it after Enter would have no effect.
    first.keepsTimer = true;
    Enter<FirstProbeState>();
    const Ref<Quillon::Timer> kept = first.GetTimer();
    machine->SetState<SecondProbeState>();
    EXPECT_EQ(first.GetTimer(), kept);
    EXPECT_FALSE(first.world());

    first.hooks.clear();
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    // Taking the world out and putting it back would add "world" to the hooks if the state were
    // still listening.
    worlds.RemoveEnvironment(*world);
    worlds.AddEnvironment(0, world);
    EXPECT_EQ(first.hooks, "");
}

TEST_F(ABattleStateTest, AWorldThatComesLaterIsTakenUpWhileTheStateWaits)
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.RemoveEnvironment(*world);
    Enter<FirstProbeState>();
    EXPECT_FALSE(first.world());

    worlds.AddEnvironment(0, world);
    EXPECT_EQ(first.world(), world);
    worlds.RemoveEnvironment(*world);
    EXPECT_FALSE(first.world());
    worlds.AddEnvironment(0, world);
    EXPECT_EQ(first.world(), world);
    // Each of the two arrivals is noted once, while the removal in between shows only in the
    // emptied handle.
    EXPECT_EQ(first.hooks, "initialize bind start:OUT_OF_BATTLE world world");
}

} // namespace Halberd
