/*
 * Scripts small contexts and compares the order of their calls with expected journal text. Launch
 * adds a ScriptedProxy, whose context runs the test's Binder; the Noting types then write their
 * NAME and the hook to the one shared Journal as the context starts, updates, dispatches and ends.
 * Journal::Take returns those notes and empties the journal, so an expectation covers only what
 * came since the last take. The timer tests bypass the frames and hand the context its late
 * updates directly.
 */
#include "base/files/Files.h"
#include "engine/device/Application.h"
#include "engine/scene/ComponentLoop.h"
#include "framework/tessel/AbstractContextExtension.h"
#include "framework/tessel/AbstractContextProxy.h"
#include "framework/tessel/AbstractStateModel.h"
#include "framework/tessel/AbstractView.h"
#include "framework/tessel/ContextHandler.h"
#include "framework/tessel/TesselDebug.h"
#include "framework/tessel/Timer.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

#include <fstream>

namespace Tessel {
namespace {

using Testing::Journal;

class RunEvent final : public TesselEvent
{
    DECLARE_TYPE(RunEvent, TesselEvent);

public:
    static constexpr EventId GO = "RunEvent.GO";
    static constexpr EventId OTHER = "RunEvent.OTHER";

    explicit RunEvent(int id, std::function<void()> action = {}) : TesselEvent(id), action(std::move(action)) {}

    /// Run once, by the first controller.
    std::function<void()> action;
};

template <char NAME>
class NotingController final : public AbstractController
{
    void CreationComplete() override { Journal::Note(std::string{NAME} + ".create"); }

    void Execute() override
    {
        // Noted before the action runs, so whatever the action sets off stands after this name in
        // the journal.
        Journal::Note(std::string{NAME});
        // The controllers of one dispatch share the event. Emptying its action before the call
        // leaves nothing for the next controller to repeat.
        if (const auto action = std::exchange(GetEvent<RunEvent>()->action, nullptr)) {
            action();
        }
    }
};

template <char NAME>
class NotingService : public AbstractService
{
    static void Note(std::string_view hook) { Journal::Note(std::string{NAME} + "." + std::string(hook)); }

    void Start() override { Note("start"); }
    void ModelsReady() override { Note("ready"); }
    void Update() override { Note("update"); }
    void Paused() override { Note("paused"); }
    void Stop() override { Note("stop"); }
    void Destroy() override { Note("destroy"); }
};

template <char NAME>
struct NotingModel : AbstractStateModel
{
    void Reset() override { Journal::Note(std::string{NAME} + ".reset"); }
    void Destroy() override { Journal::Note(std::string{NAME} + ".destroy"); }
};

class WaitingService final : public NotingService<'w'>
{
    void Start() override
    {
        // In this mode the frame after w.ready notes no w.update, unlike a service that leaves
        // updateMode alone.
        updateMode = ServiceUpdateMode::MONITORING;
        WaitModel<NotingModel<'m'>>();
        // The repeat must not count: if it did, the one READY of m would leave a wait open and
        // w.ready would not come.
        WaitModel<NotingModel<'m'>>();
        WaitModel<NotingModel<'n'>>();
    }
};

class NotingExtension final : public AbstractContextExtension
{
    void BindExtensionModels() override
    {
        // The life-cycle test's context binds this model too, yet expects a single m.reset.
        BindModel<NotingModel<'m'>>();
        // A service bound in the step for models is not started: the life-cycle test expects no x
        // entry at all.
        BindService<NotingService<'x'>>();
    }

    void BindExtensionControllers() override { BindController<NotingController<'e'>>(RunEvent::GO); }
    void BindExtensionServices() override { BindService<NotingService<'a'>>(); }
    void DispatchStartEvents(Dispatcher& dispatcher) override { dispatcher.Dispatch(New<RunEvent>(RunEvent::GO)); }
};

using Binder = void (*)(AbstractContext&);

class ScriptedContext final : public AbstractContext
{
public:
    explicit ScriptedContext(Binder bind) : _bind(bind) {}

private:
    void Bind() override { _bind(*this); }

    // A plain function pointer, so a Binder cannot capture a test's local objects.
    Binder _bind;
};

class ScriptedProxy final : public AbstractContextProxy
{
public:
    explicit ScriptedProxy(Binder bind) : _bind(bind) {}

private:
    Ref<AbstractContext> CreateContext() override { return New<ScriptedContext>(_bind); }

    Binder _bind;
};

class TesselTest : public Testing::EngineTest, public IContextAccessor
{
protected:
    // The context has bound and started when this returns, with no frame run. Destroying the
    // returned object ends the context.
    static SceneObject& Launch(Binder bind = [](AbstractContext&) {})
    {
        return SceneObject::Create("Context").AddComponent<ScriptedProxy>(bind).Owner();
    }

    static void Send(int id, std::function<void()> action = {})
    {
        Context()->dispatcher->Dispatch(New<RunEvent>(id, std::move(action)));
    }

    // Drops older notes first, so the result holds those of RunFrames alone.
    std::string Frame()
    {
        Journal::Take();
        RunFrames();
        return Journal::Take();
    }
};

// An id gets its number at its first conversion to int, so OTHER, used first, is 1 although GO is
// declared before it. GetNextId hands out a new number even for a name that has one, here 3, while
// GO itself stays 2.
TEST_F(TesselTest, EventIdsCountFromOneInTheOrderOfUse)
{
    EXPECT_EQ(int(RunEvent::OTHER), 1);
    EXPECT_EQ(int(RunEvent::GO), 2);
    EXPECT_EQ(int(RunEvent::OTHER), 1);
    EXPECT_EQ(EventIdProvider::GetNextId("RunEvent.GO"), 3);
    EXPECT_EQ(EventIdProvider::GetEventNameFrom(RunEvent::GO), "RunEvent.GO");
    EXPECT_EQ(EventIdProvider::GetEventNameFrom(0), "");
}

TEST_F(TesselTest, AContextLivesInTheDocumentedOrder)
{
    SceneObject& object = Launch([](AbstractContext& context) {
        context.PlugExtension(New<NotingExtension>());
        context.BindModel<NotingModel<'m'>>();
        context.BindService<NotingService<'b'>>();
    });
    EXPECT_EQ(Journal::Take(), "m.reset a.start b.start e.create e");
    // The first frame brings ModelsReady alone; updates begin with the next.
    EXPECT_EQ(Frame(), "a.ready b.ready");
    EXPECT_EQ(Frame(), "a.update b.update");

    Global<ComponentLoop>().NotifyFocusChanged(false);
    object.DestroyNow();
    // Service a is stopped and destroyed before b is stopped, and the model goes last, so it still
    // exists while both services end.
    EXPECT_EQ(Journal::Take(), "a.paused b.paused a.stop a.destroy b.stop b.destroy m.destroy");
    EXPECT_FALSE(Context());
}

TEST_F(TesselTest, TheApplicationsQuitDisposesOfTheDebugSwitchesAndClosesTheirLogFile)
{
    const Testing::TemporaryFolder folder;
    TesselDebug& debug = Global<TesselDebug>();
    EXPECT_EQ(debug.debugLevel, 0u);
    EXPECT_FALSE(debug.logWriter);
    debug.debugLevel = TesselDebug::ALL;
    debug.logWriter = std::make_unique<std::ofstream>(folder / "tessel.log");
    *debug.logWriter << "Context 0 ready";
    Launch();

    Global<Application>().NotifyQuit();
    EXPECT_TRUE(debug.IsDisposed());
    EXPECT_FALSE(debug.logWriter);
    EXPECT_EQ(Files::ReadText(folder / "tessel.log"), "Context 0 ready") << "closed, and so written whole";
    // Disposing again after the quit must do no harm.
    debug.Dispose();
    EXPECT_TRUE(debug.IsDisposed());
}

TEST_F(TesselTest, AServiceIsReadyAfterItsLastModelAndCountsEachOnce)
{
    Launch([](AbstractContext& context) {
        context.BindModel<NotingModel<'m'>>();
        context.BindModel<NotingModel<'n'>>();
        context.BindService<WaitingService>();
    });
    // One model of the two is not enough, and they may become ready in another order than they
    // were waited for.
    GetModel<NotingModel<'n'>>()->SetState(ModelState::READY);
    EXPECT_EQ(Frame(), "");
    GetModel<NotingModel<'m'>>()->SetState(ModelState::READY);
    EXPECT_EQ(Frame(), "w.ready");
    EXPECT_EQ(Frame(), "");
}

TEST_F(TesselTest, AModelsListenersHearOneChange)
{
    NotingModel<'m'> model;
    model.stateChanged.Bind([](ModelState state) { Journal::Note(EnumName(state)); });
    for (const ModelState state : {ModelState::INITALIZE, ModelState::READY, ModelState::DESTROY}) {
        model.SetState(state);
    }
    // Of the three states set, only READY is announced; INITALIZE and DESTROY pass silently.
    EXPECT_EQ(Journal::Take(), "READY");
}

TEST_F(TesselTest, ASlaveIsServedFirstSearchedLastAndSucceedsItsMaster)
{
    SceneObject& master = Launch([](AbstractContext& context) {
        context.BindController<NotingController<'a'>>(RunEvent::GO);
        context.BindModel<NotingModel<'m'>>();
    });
    Launch([](AbstractContext& context) {
        context.BindController<NotingController<'s'>>(RunEvent::GO);
        context.BindModel<NotingModel<'n'>>();
        context.BindService<NotingService<'t'>>();
    });
    Journal::Take();
    Send(RunEvent::GO);
    EXPECT_EQ(Journal::Take(), "s.create s a.create a");
    EXPECT_TRUE(GetService<NotingService<'t'>>());
    EXPECT_TRUE(GetModel<NotingModel<'n'>>());
    // Both m and n match the base type, so the answer shows the order of search: the master's
    // models come before the slave's.
    EXPECT_TRUE(Cast<NotingModel<'m'>>(GetModel<AbstractStateModel>()));

    // Models held by the handler itself are searched before those of any context, so g now hides
    // m.
    ContextHandler::GetInstance().models.AddModel<NotingModel<'g'>>();
    EXPECT_TRUE(Cast<NotingModel<'g'>>(GetModel<AbstractStateModel>()));

    master.DestroyNow();
    EXPECT_EQ(Context()->id, 1);
    EXPECT_FALSE(GetModel<NotingModel<'m'>>());
}

TEST_F(TesselTest, AControllerBoundInMidDispatchJoinsItAfterANestedOne)
{
    Launch([](AbstractContext& context) { context.BindController<NotingController<'a'>>(RunEvent::GO); });
    Send(RunEvent::GO, [] { Context()->BindController<NotingController<'b'>>(RunEvent::GO); });
    EXPECT_EQ(Journal::Take(), "a.create a");

    // In the first send b was bound but did not run. Here the nested dispatch of OTHER, which has
    // no controller, takes up the new bindings, so c still joins the outer GO after a and b.
    Send(RunEvent::GO, [] {
        Context()->BindController<NotingController<'c'>>(RunEvent::GO);
        Send(RunEvent::OTHER);
    });
    EXPECT_EQ(Journal::Take(), "a b.create b c.create c");
    // A plain TesselEvent may carry the id of GO, but the controller's GetEvent<RunEvent> cannot
    // cast it.
    EXPECT_THROW(Context()->dispatcher->Dispatch(New<TesselEvent>(RunEvent::GO)), CastError);
}

TEST_F(TesselTest, AControllerMayDestroyItsContextAndAViewKeepsTheOldDispatcher)
{
    const Binder bind = [](AbstractContext& context) {
        context.BindController<NotingController<'a'>>(RunEvent::GO).BindController<NotingController<'b'>>(RunEvent::GO);
    };
    SceneObject& object = Launch(bind);
    auto& view = SceneObject::Create("View").AddComponent<AbstractView>();
    // The context goes while a is still executing, so the dispatch must end there: b is neither
    // created nor run.
    view.GetDispatcher().Dispatch(New<RunEvent>(RunEvent::GO, [&] { object.DestroyNow(); }));
    EXPECT_EQ(Journal::Take(), "a.create a");

    Launch(bind);
    // The view still sends to the first context's dispatcher, so the controllers of the new
    // context hear nothing.
    view.GetDispatcher().Dispatch(New<RunEvent>(RunEvent::GO));
    EXPECT_EQ(Journal::Take(), "");
}

class TimerTest : public TesselTest
{
protected:
    TimerTest() { Launch(); }

    static Ref<Timer> StartNoting(Ref<Timer> timer)
    {
        timer->started.Bind([](Timer&) { Journal::Note("started"); });
        timer->ticked.Bind([](Timer&) { Journal::Note("ticked"); });
        timer->looped.Bind([](Timer&) { Journal::Note("looped"); });
        timer->stopped.Bind([](Timer&) { Journal::Note("stopped"); });
        timer->Start();
        return timer;
    }

    // LateFrame takes the running time, not the step, so the seconds are added to now first. No
    // frame is run.
    std::string Pass(float seconds)
    {
        Context()->LateFrame(now += seconds);
        return Journal::Take();
    }

    float now = 0;
};

TEST_F(TimerTest, JoinsALateUpdateAfterItsStartAndOnlyOnce)
{
    const Ref<Timer> timer = StartNoting(New<Timer>(2.0f, 1.0f, false));
    timer->Start();
    // The first late update only takes the timer in, so these 10 seconds are not counted. Starting
    // twice announces twice, but the single tick of the next pass shows that it joined once.
    EXPECT_EQ(Pass(10), "started started");
    EXPECT_EQ(Pass(1), "ticked");
    timer->Pause();
    EXPECT_EQ(Pass(5), "");
    timer->Resume();
    // Only 1 + 1 seconds count towards the 2; the 5 spent paused do not.
    EXPECT_EQ(Pass(1), "ticked stopped");

    timer->Reset(true);
    EXPECT_EQ(Pass(0.5f), "started ticked");
    EXPECT_EQ(timer->TotalTime(), 0.5f);
}

TEST_F(TimerTest, ALongFrameCountsOneTickAndOneLoop)
{
    const Ref<Timer> timer = StartNoting(New<Timer>(1.0f, true));
    Pass(0);
    // 2.5 seconds would hold two loops of one second, but one update gives one loop and drops the
    // rest, so the total below is 0, not 0.5.
    EXPECT_EQ(Pass(2.5f), "ticked looped");
    EXPECT_EQ(Pass(0), "ticked");
    EXPECT_EQ(timer->TotalTime(), 0);
}

TEST_F(TimerTest, AListenerMayDropTheTimer)
{
    Ref<Timer> timer = StartNoting(New<Timer>(1.0f, true));
    // This resets the test's Ref, not the Timer, in the middle of its tick. The second is full,
    // yet no looped follows, and the next pass finds no timer.
    timer->ticked.Bind({Context().Get(), [&](Timer&) { timer.Reset(); }});
    Pass(0);
    EXPECT_EQ(Pass(1), "ticked");
    EXPECT_EQ(Pass(1), "");
}

} // namespace
} // namespace Tessel
