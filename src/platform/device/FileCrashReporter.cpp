#include "platform/device/FileCrashReporter.h"

#include "base/files/Files.h"
#include "base/log/CallStack.h"
#include "platform/graphics/DesktopDisplay.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace Engine {
namespace {

constexpr std::array FATAL_SIGNALS = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

/// What the handler of a fatal signal needs, copied before it is installed, as it may not look anything up. A handler
/// can only reach a static; this is the program's one crash report.
struct CrashTarget
{
    std::array<char, 4096> path{};
    std::array<char, 256> userId{};
    std::atomic<bool> isCollecting = false;
};
constinit CrashTarget crashTarget;

void WriteAll(int file, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
}

void WriteCrashLine(int file, std::string_view prefix, std::string_view signalName)
{
    WriteAll(file, prefix);
    WriteAll(file, "Crash: ");
    WriteAll(file, signalName);
    WriteAll(file, "\n");
}

/// Names the frames of the stack that failed, on the standard error, where a test or a terminal shows it even before
/// the game's first line, and in the report while collection is on. Naming takes the heap, which the fault may have
/// broken, so the line that says what happened is written first: a report stays even if the naming stops.
void OnFatalSignal(int signal)
{
    // A library of the system that meets the display's loss can fall over a bad address: that is the display's end,
    // not the game's fault.
    if (DesktopDisplay::IsGone()) {
        DesktopDisplay::SayGoneAndStop();
    }
    const char* signalName = sigdescr_np(signal) ? sigdescr_np(signal) : "a fatal signal";
    const int file =
        crashTarget.isCollecting ? open(crashTarget.path.data(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    WriteCrashLine(STDERR_FILENO, "error: ", signalName);
    if (file >= 0) {
        WriteAll(file, "[");
        WriteAll(file, crashTarget.userId.data());
        WriteCrashLine(file, "] ", signalName);
    }
    const std::string stack = DescribeCallStack(CaptureCallStack(1));
    WriteAll(STDERR_FILENO, stack);
    if (file >= 0) {
        WriteAll(file, stack);
        close(file);
    }
    std::raise(signal);
}

} // namespace

FileCrashReporter::FileCrashReporter(std::filesystem::path file) : _file(std::move(file)) {}

bool FileCrashReporter::IsCollectionEnabled() const
{
    const std::scoped_lock lock(_mutex);
    return _isCollectionEnabled;
}

void FileCrashReporter::SetCollectionEnabled(bool isEnabled)
{
    const std::scoped_lock lock(_mutex);
    _isCollectionEnabled = isEnabled;
    crashTarget.isCollecting = isEnabled;
}

void FileCrashReporter::SetUserId(std::string_view userId)
{
    const std::scoped_lock lock(_mutex);
    _userId = userId;
    crashTarget.userId.fill(0);
    _userId.copy(crashTarget.userId.data(), crashTarget.userId.size() - 1);
}

void FileCrashReporter::Log(std::string_view line)
{
    Append(line);
}

void FileCrashReporter::RecordException(const std::exception& exception)
{
    std::string text = std::string("Exception: ") + exception.what();
    if (const StackFrames thrown = StackOfThrown(exception); !thrown.empty()) {
        text += "\n" + DescribeCallStack(thrown);
    }
    Append(text);
}

void FileCrashReporter::ReportCrashes()
{
    {
        const std::scoped_lock lock(_mutex);
        CrashTarget& target = crashTarget;
        const std::string path = _file.string();
        target.path.fill(0);
        target.userId.fill(0);
        path.copy(target.path.data(), target.path.size() - 1);
        _userId.copy(target.userId.data(), target.userId.size() - 1);
        target.isCollecting = _isCollectionEnabled;
        std::error_code error;
        std::filesystem::create_directories(_file.parent_path(), error);
    }
    ReportFatalSignals();
}

void ReportFatalSignals()
{
    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    // The handler runs once: the signal that it raises again then ends the program as it would have.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const int signal : FATAL_SIGNALS) {
        sigaction(signal, &action, nullptr);
    }
}

void FileCrashReporter::Append(std::string_view text)
{
    const std::scoped_lock lock(_mutex);
    if (!_isCollectionEnabled) {
        return;
    }
    std::error_code error;
    if (std::filesystem::file_size(_file, error) > MAX_FILE_BYTES && !error) {
        std::filesystem::rename(_file, _file.string() + ".old", error);
    }
    std::filesystem::create_directories(_file.parent_path(), error);
    Files::Append(_file, fmt::format("[{}] {}\n", _userId, text), Files::Access::OWNER);
}

} // namespace Engine
