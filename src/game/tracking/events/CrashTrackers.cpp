/*
 * Turns error lines of the log, exceptions of command handlers and warnings of low memory into
 * tracking events. OnLine filters the log and sends at once on the thread that built the tracker,
 * while lines of other threads wait in a queue that the routine SendLinesOfOtherThreads empties.
 * Both paths, and the one for command handlers, end in SendError, which fills the attributes and
 * sends them. What the constructors subscribe to or start, Dispose removes or stops.
 */
#include "game/tracking/events/CrashTrackers.h"

#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "engine/device/Application.h"
#include "framework/game/Game.h"
#include "game/data/player/PlayerProgressionModel.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char LOW_MEMORY[] = "Low memory";

} // namespace

GameCrashTracker::GameCrashTracker() : _playerProgressionModel(GetMowdel<PlayerProgressionModel>())
{
    Console::AddListener(*this);
    Game::Instance().dispatcher.onCommandHandlerException.Add({this, &Self::OnCommandHandlerException});
    StartRoutine(*this, SendLinesOfOtherThreads());
}

void GameCrashTracker::Dispose()
{
    // Lines still queued when the routine stops are not sent, since nothing else empties the
    // queue.
    Console::RemoveListener(*this);
    StopRoutinesOf(*this);
    Game::Instance().dispatcher.onCommandHandlerException.Remove({this, &Self::OnCommandHandlerException});
}

std::string GameCrashTracker::FormatStackTrace(std::string_view stackTrace)
{
    const std::vector<std::string> lines = Strings::Split(stackTrace, '\n');
    std::string text;
    // Lines past the limit are dropped: a trace of eight lines yields the indexes 0 to 4.
    for (size_t index = 0; index < lines.size() && index < STACK_TRACE_LINES; ++index) {
        text += fmt::format("{} {} ", index, lines[index]);
    }
    return text;
}

void GameCrashTracker::OnLine(LogChannel channel, std::string_view text, std::string_view stackTrace)
{
    // An ERROR line is reported as not fatal and an EXCEPTION line as fatal; other channels are
    // ignored.
    if (channel != LogChannel::ERROR && channel != LogChannel::EXCEPTION) {
        return;
    }
    const bool isFatal = channel == LogChannel::EXCEPTION;
    if (std::this_thread::get_id() == _mainThread) {
        SendError(text, stackTrace, isFatal);
    } else {
        // The views may point at text that is gone once this call returns, so the queue gets
        // copies.
        _linesOfOtherThreads.Push({std::string(text), std::string(stackTrace), isFatal});
    }
}

Task<> GameCrashTracker::SendLinesOfOtherThreads()
{
    while (true) {
        co_await WaitUntil([this] { return !_linesOfOtherThreads.IsEmpty(); });
        for (const ErrorLine& line : _linesOfOtherThreads.TakeAll()) {
            SendError(line.text, line.stackTrace, line.isFatal);
        }
    }
}

void GameCrashTracker::OnCommandHandlerException(const std::string& commandName, const std::string& handlerName,
                                                 const std::exception&)
{
    // The exception carries no trace of its own.
    SendError(fmt::format("Handler exception: {} in {}", commandName, handlerName), {}, true);
}

void GameCrashTracker::SendError(std::string_view text, std::string_view stackTrace, bool isFatal)
{
    const size_t colon = text.find(':');
    // The text before the first colon is the type: "Timeout: no reply" gives "Timeout". A text
    // without a colon serves whole as both type and message.
    const std::string_view errorType = colon == std::string_view::npos ? text : text.substr(0, colon);
    const std::string_view errorMessage = colon == std::string_view::npos ? text : text.substr(colon);
    SetAttributes(Json::Members{
        {"playerProgress",
         _playerProgressionModel ? std::to_string(_playerProgressionModel->playerLevel) : std::string()},
        {"isFatal", isFatal},
        {"errorType", std::string(errorType)},
        {"errorMessage", std::string(errorMessage)},
        {"stackTrace", FormatStackTrace(stackTrace)},
    });
    Send();
}

LowMemoryTracker::LowMemoryTracker() : _playerProgressionModel(GetMowdel<PlayerProgressionModel>())
{
    Global<Application>().lowMemory.Add({this, &Self::OnLowMemory});
}

void LowMemoryTracker::Dispose()
{
    Global<Application>().lowMemory.Remove({this, &Self::OnLowMemory});
    _playerProgressionModel = nullptr;
}

// Sends the level as a number, 0 without a model, whereas SendError sends it as text that is then
// empty.
void LowMemoryTracker::OnLowMemory()
{
    SetAttributes(Json::Members{
        {"playerProgress", _playerProgressionModel ? _playerProgressionModel->playerLevel : 0},
        {"isFatal", false},
        {"errorType", LOW_MEMORY},
        {"errorMessage", LOW_MEMORY},
    });
    Send();
}

} // namespace Halberd
