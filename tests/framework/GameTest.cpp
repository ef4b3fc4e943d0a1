/*
 * Checks the order in which a game creates, updates, pauses and resets its parts. The parts are
 * small fakes that note a word in the journal when something happens to them, and the tests
 * compare the whole sentence. The fixture installs the part factory, runs the setup and takes the
 * journal, so a test starts with the creation order in a string and an empty journal. Commands are
 * dispatched first and handled later in a frame, which is why the tests run frames before they
 * look for "work".
 */
#include "framework/game/Game.h"

#include "base/tasks/Waits.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/Scenes.h"
#include "framework/data/StateModel.h"
#include "framework/game/Service.h"
#include "framework/states/StateSwitchInterceptor.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

namespace Vantor {
namespace {

using Testing::Journal;

class ScoreModel : public StateModel
{
    DECLARE_TYPE(ScoreModel, StateModel);

public:
    // Construction and reset note the same word, so the order of creation and the order of reset
    // can be compared directly.
    ScoreModel() { Journal::Note("model"); }
    void Reset() override { Journal::Note("model"); }
};

class IdleState final : public StateController
{
    DECLARE_TYPE(IdleState, StateController);

public:
    IdleState() { Journal::Note("state"); }
    void OnReset() override { Journal::Note("state"); }
};

struct WorkCommand : Command
{
};

class PlainService final : public Service
{
    DECLARE_TYPE(PlainService, Service);

public:
    PlainService()
    {
        Journal::Note("plain");
        BindCommand(&PlainService::OnWork);
    }

private:
    void OnWork(const WorkCommand&) { Journal::Note("work"); }
    void OnReset() override { Journal::Note("plain"); }
};

class TickService final : public RuntimeService
{
    DECLARE_TYPE(TickService, RuntimeService);

public:
    TickService()
    {
        Journal::Note("runtime");
        // These two bindings are what stops and restarts the "tick" when the lifecycle reports a
        // pause or a resume.
        Lifecycle().onPause.Add({this, &TickService::Pause});
        Lifecycle().onResume.Add({this, &TickService::Run});
    }

private:
    void Update() override { Journal::Note("tick"); }
    void OnReset() override { Journal::Note("runtime"); }
};

class IdleInterceptor final : public StateSwitchInterceptor
{
    DECLARE_TYPE(IdleInterceptor, StateSwitchInterceptor);

public:
    IdleInterceptor() { Journal::Note("interceptor"); }
    const TypeInfo* TryIntercept(const TypeInfo*, const TypeInfo&) override { return nullptr; }
};

struct NotingNetwork final : Object, INetwork
{
    void BindMocks(const TypeList&) override { Journal::Note("mocks"); }
    void Reset() override { Journal::Note("network"); }
};

struct NotingBundles final : Object, IBundles
{
    bool IsReady() const override { return true; }
    bool Exists(std::string_view) const override { return false; }
    bool Has(std::string_view) const override { return false; }
    void Load(std::string_view) override {}
    void Reset() override { Journal::Note("bundles"); }
};

struct NotingParts final : GamePartFactory
{
    Ref<INetwork> CreateNetwork(Game&) override { return New<NotingNetwork>(); }
    Ref<IAssets> CreateAssets(Game&) override { return nullptr; }
    Ref<IBundles> CreateBundles(Game&) override { return New<NotingBundles>(); }
};

struct NotingSetup final : BaseGameSetup
{
    // The null entry must be skipped: the creation order holds "model" once.
    TypeList Models() const override { return {nullptr, &TypeOf<ScoreModel>()}; }
    TypeList Services() const override { return TypesOf<TickService, PlainService>(); }
    TypeList States() const override { return TypesOf<IdleState>(); }
    // ScoreModel is not an interceptor, and it must not be created from this list, or a second
    // "model" would be noted.
    TypeList Interceptors() const override { return TypesOf<IdleInterceptor, ScoreModel>(); }
    TypeList ServerMocks() const override { return TypesOf<Object>(); }
};

Task<> NoteEachFrame(std::string entry)
{
    while (true) {
        // Waits before it notes, so a routine that is stopped in the frame it was started in
        // leaves no word.
        co_await NextFrame();
        Journal::Note(entry);
    }
}

class GameTest : public Testing::EngineTest, public GameAccessor
{
protected:
    GameTest()
    {
        // The factory has to be in place before the setup, which binds the mocks through the
        // network made here.
        SetGlobal<GamePartFactory>(std::make_unique<NotingParts>());
        Game::Instance().Setup(NotingSetup());
        created = Journal::Take();
    }

    std::string created;
};

TEST_F(GameTest, CreatesTheListsInOrderAndFindsModelsByExactClass)
{
    EXPECT_EQ(created, "model state runtime plain interceptor mocks");
    EXPECT_FALSE(StateMachine().CurrentState());
    EXPECT_TRUE(GetState<IdleState>());
    EXPECT_TRUE(GetModel<ScoreModel>());
    // A lookup by the base class finds nothing, although ScoreModel derives from it.
    EXPECT_FALSE(GetModel<StateModel>());
    // The setup has already created this model, and a second one of the same class is refused.
    EXPECT_THROW(Game::Instance().models.CreateModel<ScoreModel>(), ArgumentError);
}

TEST_F(GameTest, AFrameUpdatesServicesThenListenersThenDrainsEvenAfterTheSceneIsGone)
{
    Global<Scenes>().Unload("Test");
    Lifecycle().onUpdate.Add([] { Journal::Note("listener"); });
    // The command is sent before the frame, yet it is handled last, after the service and the
    // listener.
    Dispatch(WorkCommand());
    RunFrames();
    EXPECT_EQ(Journal::Take(), "tick listener work");
}

TEST_F(GameTest, OnlyTheFocusPausesAndResumes)
{
    // A pause notice alone leaves the service running; losing the focus stops it.
    Global<ComponentLoop>().NotifyPauseChanged(true);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "tick");

    Global<ComponentLoop>().NotifyFocusChanged(false);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "");

    Global<ComponentLoop>().NotifyFocusChanged(true);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "tick");
}

TEST_F(GameTest, ResetGoesThroughThePartsInOrderAndDropsPendingWork)
{
    const Handle<ScoreModel> model = GetModel<ScoreModel>();
    // The game's own routine ends with the reset, while the one started through RoutineManager
    // goes on.
    Routiner().Start(NoteEachFrame("stopped"));
    RoutineManager::StartRoutine(NoteEachFrame("survivor"));
    Lifecycle().onRestart.Add([] {
        Journal::Note("restart");
        // Sent while the reset is under way, this command is dropped: no "work" follows in the
        // next frame.
        Dispatch(WorkCommand());
    });

    Game::Instance().Reset();
    // The services are reset in reverse, "plain" before "runtime", and before the states. The
    // setup made them the other way round.
    EXPECT_EQ(Journal::Take(), "restart model plain runtime state network bundles");
    // The model is reset in place, so handles to it stay good.
    EXPECT_EQ(GetModel<ScoreModel>(), model);
    RunFrames();
    EXPECT_EQ(Journal::Take(), "tick survivor");
}

Task<> ResetFromInside()
{
    co_await GameAccessor::DispatchAsync(WorkCommand());
    // The reset stops the routine that is running this very line. It may carry on to its next
    // wait, but must not be resumed after it.
    Game::Instance().Reset();
    co_await NextFrame();
    ADD_FAILURE() << "The routine outlived the reset";
}

TEST_F(GameTest, ARoutineMayResetTheGameThatHostsIt)
{
    const Handle<Routine> routine = Routiner().Start(ResetFromInside());
    RunFrames(3);
    EXPECT_FALSE(routine);
}

} // namespace
} // namespace Vantor
