/*
 * Routes each log line to one of two places, the console or the crash reporter, depending on a
 * live flag that is shared by all threads. The public functions pick a severity and hand over to
 * Write, which reads the flag anew for each line, so a call to SetLive affects the lines that
 * follow it.
 */
#include "engine/logging/LiveLogger.h"

#include "base/log/CallStack.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/device/CrashReporter.h"

#include <fmt/format.h>

#include <mutex>

namespace Base {
namespace {

/// Sends lines to the crash reporter outside production too, for whoever works on crash reporting.
constexpr bool CRASH_REPORTER_DEV_ENABLED = false;

struct LogSeverity
{
    // Prefixes the line in the crash reporter; the console gets the channel instead.
    std::string_view name;
    LogChannel channel;
};

constexpr LogSeverity SEVERITY_DEBUG = {"Debug", LogChannel::INFO};
constexpr LogSeverity SEVERITY_WARNING = {"Warning", LogChannel::WARNING};
constexpr LogSeverity SEVERITY_ERROR = {"Error", LogChannel::ERROR};

struct LoggerMode
{
    bool isLive = false;
};

/// Other threads read the mode while the main thread creates and sets it.
constinit std::mutex modeMutex;

void WriteToConsole(const LogSeverity& severity, std::string_view text, const std::exception* exception)
{
    // Only this branch prints the exception, which is enough because only LogError passes one.
    if (severity.channel == LogChannel::ERROR) {
        Console::Error(fmt::format("{} {}", text, exception ? Console::Describe(*exception) : ""));
    } else {
        Console::Write(severity.channel, text);
    }
}

void WriteToCrashReporter(const LogSeverity& severity, std::string_view text, const std::exception* exception)
{
    Console::Guard("the crash reporter", [&] {
        auto* reporter = FindGlobal<Engine::CrashReporter>();
        // Returns from the lambda alone. The line is then dropped, as Write does not turn to the
        // console instead.
        if (!reporter || !reporter->IsCollectionEnabled()) {
            return;
        }
        std::string line = fmt::format("[{}] {}", severity.name, text);
        // An error that no exception explains is reported with the stack that logged it.
        if (severity.channel == LogChannel::ERROR && !exception) {
            line += "\n" + CurrentCallStack();
        }
        // The line goes in ahead of the exception, so the message that explains it is already
        // logged when the exception is recorded.
        reporter->Log(line);
        if (exception) {
            reporter->RecordException(*exception);
        }
    });
}

void Write(const LogSeverity& severity, std::string_view text, const std::exception* exception = nullptr)
{
    if (LiveLogger::IsLive() || CRASH_REPORTER_DEV_ENABLED) {
        WriteToCrashReporter(severity, text, exception);
    } else {
        WriteToConsole(severity, text, exception);
    }
}

} // namespace

void LiveLogger::Log(std::string_view toLog)
{
    Write(SEVERITY_DEBUG, toLog);
}

void LiveLogger::LogWarning(std::string_view toLog)
{
    Write(SEVERITY_WARNING, toLog);
}

void LiveLogger::LogError(std::string_view toLog)
{
    Write(SEVERITY_ERROR, toLog);
}

void LiveLogger::LogError(std::string_view toLog, const std::exception& exception)
{
    Write(SEVERITY_ERROR, toLog, &exception);
}

bool LiveLogger::IsLive()
{
    // Held only while the flag is read, not while the line is written, so a slow output does not
    // keep other threads waiting here.
    const std::lock_guard lock(modeMutex);
    const LoggerMode* mode = FindGlobal<LoggerMode>();
    // Until SetLive has first run there is no mode to find, and logging counts as not live.
    return mode && mode->isLive;
}

void LiveLogger::SetLive(bool isLive)
{
    const std::lock_guard lock(modeMutex);
    Global<LoggerMode>().isLive = isLive;
}

} // namespace Base
