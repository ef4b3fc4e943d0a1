#include "base/log/Console.h"

#include "base/object/ScopeExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <utility>

namespace Base {
namespace {

struct ConsoleState
{
    std::mutex mutex;
    std::vector<ConsoleCapture*> captures;

    /// Held while the listeners are called, so that one is never removed in the middle of its call.
    std::recursive_mutex listenerMutex;
    std::vector<ConsoleListener*> listeners;
    /// The thread that is calling the listeners, so that a line a listener writes is not told again. Kept here rather
    /// than in a thread-local flag, which a one-byte thread-local segment made the linker place where the loader could
    /// not protect it.
    std::atomic<std::thread::id> tellingThread;
};

/// Not a Global: other threads write here, also while the globals are being reset.
ConsoleState& State()
{
    static auto* state = new ConsoleState();
    return *state;
}

std::string_view Prefix(LogChannel channel)
{
    constexpr std::string_view PREFIXES[] = {"", "warning: ", "error: ", "exception: "};
    return PREFIXES[static_cast<int>(channel)];
}

std::string ClassNameOf(const std::exception& exception)
{
    const char* mangled = typeid(exception).name();
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                                &std::free);
    const std::string_view name = demangled ? demangled.get() : mangled;
    return std::string(name.substr(name.rfind(':') + 1));
}

void TellListeners(LogChannel channel, std::string_view text)
{
    const std::thread::id thisThread = std::this_thread::get_id();
    if (State().tellingThread.load() == thisThread) {
        return;
    }
    const std::lock_guard lock(State().listenerMutex);
    State().tellingThread.store(thisThread);
    const ScopeExit done([] { State().tellingThread.store(std::thread::id()); });
    // By index: a listener may remove itself.
    const std::vector<ConsoleListener*>& listeners = State().listeners;
    for (size_t index = 0; index < listeners.size(); ++index) {
        listeners[index]->OnLine(channel, text, {});
    }
}

} // namespace

void Console::Write(LogChannel channel, std::string_view text)
{
    {
        const std::lock_guard lock(State().mutex);
        bool isMuted = false;
        for (ConsoleCapture* capture : State().captures) {
            capture->_lines.push_back({channel, std::string(text)});
            isMuted |= capture->_terminal == ConsoleCapture::Terminal::MUTE;
        }
        if (!isMuted) {
            std::fputs(fmt::format("{}{}\n", Prefix(channel), text).c_str(), stderr);
        }
    }
    // Outside the lock: a listener may write lines of its own.
    TellListeners(channel, text);
}

void Console::AddListener(ConsoleListener& listener)
{
    const std::lock_guard lock(State().listenerMutex);
    State().listeners.push_back(&listener);
}

void Console::RemoveListener(ConsoleListener& listener)
{
    const std::lock_guard lock(State().listenerMutex);
    std::erase(State().listeners, &listener);
}

void Console::Log(std::string_view text)
{
    Write(LogChannel::INFO, text);
}

void Console::Warning(std::string_view text)
{
    Write(LogChannel::WARNING, text);
}

void Console::Error(std::string_view text)
{
    Write(LogChannel::ERROR, text);
}

void Console::Exception(const std::exception& exception, std::string_view where)
{
    const std::string description = Describe(exception);
    Write(LogChannel::EXCEPTION, where.empty() ? description : fmt::format("{} (in {})", description, where));
}

std::string Console::Describe(const std::exception& exception)
{
    return fmt::format("{}: {}", ClassNameOf(exception), exception.what());
}

ConsoleCapture::ConsoleCapture(Terminal terminal) : _terminal(terminal)
{
    const std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

ConsoleCapture::~ConsoleCapture()
{
    const std::lock_guard lock(State().mutex);
    std::erase(State().captures, this);
}

std::vector<LogLine> ConsoleCapture::Lines() const
{
    const std::lock_guard lock(State().mutex);
    return _lines;
}

std::vector<LogLine> ConsoleCapture::Take()
{
    const std::lock_guard lock(State().mutex);
    return std::exchange(_lines, {});
}

int ConsoleCapture::Take(std::string_view text)
{
    const std::lock_guard lock(State().mutex);
    const auto matches = [text](const LogLine& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(_lines, matches));
}

} // namespace Base
