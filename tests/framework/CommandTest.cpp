/*
 * Tests how commands travel from a caller to the service that handles them. Dispatch puts a
 * command in the game's queue, which is drained when a frame runs, while Execute calls the handler
 * at once. The handlers of TalkService write to the Journal, so a test reads from it what ran and
 * in which order. The command types differ mainly in how they compare, because a command equal to
 * a waiting one is not queued again.
 */
#include "framework/game/Game.h"
#include "framework/game/Service.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

namespace Vantor {
namespace {

using Testing::Journal;
using Testing::ThrownMessage;

struct SayCommand : Command
{
    std::string word;

    bool operator==(const SayCommand&) const = default;
};

struct ShoutCommand : SayCommand
{
};

// Has no handler, though its base has one.
struct UnhandledCommand : SayCommand
{
};

// Has no comparison of its own, so two separate pings are never merged.
struct PingCommand : Command
{
};

// Lets a test run code of its own in the middle of a drain.
struct RunCommand : Command
{
    std::function<void()> action;
};

// HandledAs makes this base the class under which the instances of ValueCommand find their
// handler, so one binding serves them.
struct ValueCommandBase : Command
{
    using HandledAs = ValueCommandBase;

    bool wasHandled = false;
};

template <class T>
struct ValueCommand : ValueCommandBase
{
    T value;
};

class TalkService final : public Service
{
    DECLARE_TYPE(TalkService, Service);

public:
    TalkService()
    {
        BindCommand(&TalkService::OnSay);
        BindCommand(&TalkService::OnShout);
        BindCommand(&TalkService::OnPing);
        BindCommand(&TalkService::OnRun);
        BindCommand(&TalkService::OnValue);
    }

private:
    void OnSay(const SayCommand& command) { Journal::Note(command.word); }
    void OnShout(const ShoutCommand& command) { Journal::Note(command.word + "!"); }
    void OnPing(const PingCommand&) { Journal::Note("ping"); }
    void OnRun(const RunCommand& command) { command.action(); }
    // Takes the command by mutable reference, so the caller can read the result from the command
    // that it executed.
    void OnValue(ValueCommandBase& command) { command.wasHandled = true; }
};

// Binds a command that TalkService already handles, so creating it beside that service throws.
class RivalService final : public Service
{
    DECLARE_TYPE(RivalService, Service);

public:
    RivalService() { BindCommand(&RivalService::OnPing); }

private:
    void OnPing(const PingCommand&) {}
};

class CommandTest : public Testing::EngineTest, public GameAccessor
{
protected:
    CommandTest() { game.services.CreateService<TalkService>(); }

    // Runs one frame, which empties the queue, and takes the notes, joined by spaces. Taking them
    // also clears the Journal.
    std::string Drain()
    {
        RunFrames();
        return Journal::Take();
    }

    Game& game = Game::Instance();
};

TEST_F(CommandTest, EqualCommandsThatWaitRunOnce)
{
    Dispatch(SayCommand{.word = "a"});
    Dispatch(SayCommand{.word = "b"});
    // Equal to the first, which still waits, so it is dropped and "a" keeps its place ahead of
    // "b".
    Dispatch(SayCommand{.word = "a"});
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_EQ(Drain(), "a b");
}

TEST_F(CommandTest, ACommandWithoutAnOperatorEqualsOnlyItself)
{
    const AnyCommand kept = PingCommand();
    Dispatch(kept);
    // The same command again, so it is dropped. The new PingCommand below is another one, which
    // makes two pings.
    Dispatch(kept);
    Dispatch(PingCommand());
    EXPECT_EQ(Drain(), "ping ping");
}

TEST_F(CommandTest, SubclassesCompareAsTheirBaseButGoToTheirOwnHandlers)
{
    Dispatch(ShoutCommand{{.word = "a"}});
    // Dropped, since SayCommand's operator finds it equal to the waiting ShoutCommand. The command
    // with "b" is queued but reaches no handler, not even OnSay, so only "a!" is heard.
    Dispatch(SayCommand{.word = "a"});
    Dispatch(UnhandledCommand{{.word = "b"}});
    EXPECT_EQ(Drain(), "a!");
}

TEST_F(CommandTest, TheInstancesOfATemplateShareAHandler)
{
    const AnyCommand command = ValueCommand<int>();
    Execute(command);
    EXPECT_TRUE(command.As<ValueCommandBase>().wasHandled);
    EXPECT_THROW(command.As<PingCommand>(), CastError);
}

TEST_F(CommandTest, WhatAHandlerPushesRunsLastInTheSameDrain)
{
    Dispatch(SayCommand{.word = "a"});
    // By the time this action runs, the first "a" has left the queue, so an equal one is accepted
    // and goes behind "b".
    Dispatch(RunCommand{.action = [] { Dispatch(SayCommand{.word = "a"}); }});
    Dispatch(SayCommand{.word = "b"});
    EXPECT_EQ(Drain(), "a b a");
}

TEST_F(CommandTest, ExecuteLeavesAnEqualCommandQueued)
{
    Dispatch(SayCommand{.word = "a"});
    Execute(SayCommand{.word = "a"});
    EXPECT_EQ(Journal::Take(), "a");
    EXPECT_EQ(Drain(), "a");
}

TEST_F(CommandTest, AFailingHandlerIsReportedAndTheQueueGoesOn)
{
    game.dispatcher.onCommandHandlerException.Add(
        [](const std::string& command, const std::string& handler, const std::exception& exception) {
            Journal::Note(command + "/" + handler + "/" + exception.what());
        });
    Dispatch(RunCommand{.action = [] { throw NullError("broke"); }});
    Dispatch(PingCommand());
    EXPECT_EQ(Drain(), "RunCommand/TalkService/broke ping");
    EXPECT_EQ(console.Take("Exception while processing RunCommand in  TalkService : NullError: broke"), 1);
}

TEST_F(CommandTest, AHandlerMayResetTheGameInMidDrain)
{
    // The reset empties the queue while it is being drained, so the word behind it is lost. The
    // bindings survive, as the second dispatch shows.
    Dispatch(RunCommand{.action = [&] { game.Reset(); }});
    Dispatch(SayCommand{.word = "dropped"});
    EXPECT_EQ(Drain(), "");

    Dispatch(SayCommand{.word = "dropped"});
    EXPECT_EQ(Drain(), "dropped");
}

TEST_F(CommandTest, AClassHasOneHandlerAndAServiceOneInstance)
{
    EXPECT_EQ(ThrownMessage([&] { game.services.CreateService<RivalService>(); }),
              "Can't bind RivalService to handle PingCommand! It is already being handled by TalkService");
    EXPECT_EQ(ThrownMessage([&] { game.services.CreateService<TalkService>(); }),
              "Service TalkService has already been created");
    // The failed creations must leave TalkService's binding intact.
    Dispatch(PingCommand());
    EXPECT_EQ(Drain(), "ping");
}

} // namespace
} // namespace Vantor
