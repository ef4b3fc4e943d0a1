#pragma once

#include "base/log/Console.h"
#include "game/tracking/Tracker.h"

#include <mutex>

namespace Halberd {

class PlayerProgressionModel;

/// Reports every error and exception that reaches the log, on whatever thread writes it, and every exception that a
/// command handler throws.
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
    void OnLine(LogChannel channel, std::string_view text, std::string_view stackTrace) override;
    void OnCommandHandlerException(const std::string& commandName, const std::string& handlerName,
                                   const std::exception& exception);
    void SendError(std::string_view text, std::string_view stackTrace, bool isFatal);

    Handle<PlayerProgressionModel> _playerProgressionModel;

    /// Two threads that log at once each send their own attributes.
    std::mutex _sendMutex;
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
