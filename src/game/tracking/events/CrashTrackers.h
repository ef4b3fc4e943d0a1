#pragma once

#include "base/log/Console.h"
#include "base/tasks/ConcurrentQueue.h"
#include "base/tasks/Task.h"
#include "game/tracking/Tracker.h"

#include <thread>

namespace Halberd {

class PlayerProgressionModel;

/// Reports every error and exception that reaches the log, on whatever thread writes it, and every exception that a
/// command handler throws. A line of another thread is sent from the main thread at its next frame, as handles and
/// routines belong to the main thread.
class GameCrashTracker final : public AttributedTracker, private ConsoleListener
{
    DECLARE_TYPE(GameCrashTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "game.crash";

    /// The lines of a stack trace that are kept.
    static constexpr int STACK_TRACE_LINES = 5;

    GameCrashTracker();
    ~GameCrashTracker() override { Console::RemoveListener(*this); }

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

    /// The first lines of the trace, each after its index: "0 A 1 B ".
    static std::string FormatStackTrace(std::string_view stackTrace);

private:
    struct ErrorLine
    {
        std::string text;
        std::string stackTrace;
        bool isFatal = false;
    };

    void OnLine(LogChannel channel, std::string_view text, std::string_view stackTrace) override;
    Task<> SendLinesOfOtherThreads();
    void OnCommandHandlerException(const std::string& commandName, const std::string& handlerName,
                                   const std::exception& exception);
    void SendError(std::string_view text, std::string_view stackTrace, bool isFatal);

    Handle<PlayerProgressionModel> _playerProgressionModel;
    const std::thread::id _mainThread = std::this_thread::get_id();

    /// Each line keeps its own text, so lines that two threads log at once give an event each.
    ConcurrentQueue<ErrorLine> _linesOfOtherThreads;
};

/// Reports the operating system's warnings of low memory.
class LowMemoryTracker final : public AttributedTracker
{
    DECLARE_TYPE(LowMemoryTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "game.crash";

    LowMemoryTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnLowMemory();

    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
