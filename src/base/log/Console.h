#pragma once

#include "base/Namespaces.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

enum class LogChannel
{
    INFO,
    WARNING,
    ERROR,
    EXCEPTION
};

struct LogLine
{
    LogChannel channel;
    std::string text;

    bool IsError() const { return channel == LogChannel::ERROR || channel == LogChannel::EXCEPTION; }
};

/// The log console. Lines go to the terminal and to every ConsoleCapture. Any thread may write.
namespace Console {

void Write(LogChannel channel, std::string_view text);
void Log(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// `where` names what was running, such as "HubView.OnStart".
void Exception(const std::exception& exception, std::string_view where = {});

/// The exception's class and message: "NullError: An empty ...".
std::string Describe(const std::exception& exception);

/// Calls out and logs what is thrown, so that the next callback still runs.
template <class F>
void Guard(std::string_view where, F&& call)
{
    try {
        call();
    } catch (const std::exception& exception) {
        Exception(exception, where);
    }
}

} // namespace Console

/// Hears every line of the console on the thread that writes it, from Console::AddListener to RemoveListener. A line
/// that a listener writes itself reaches the terminal and the captures, but no listener.
class ConsoleListener
{
public:
    virtual ~ConsoleListener() = default;

    /// The console keeps no stack traces, so `stackTrace` is empty unless the writer had one.
    virtual void OnLine(LogChannel channel, std::string_view text, std::string_view stackTrace) = 0;
};

namespace Console {

void AddListener(ConsoleListener& listener);

/// Waits for a call to the listener that another thread is making.
void RemoveListener(ConsoleListener& listener);

} // namespace Console

/// Collects the console's lines for as long as it lives.
class ConsoleCapture
{
public:
    enum class Terminal
    {
        KEEP,
        MUTE
    };

    explicit ConsoleCapture(Terminal terminal = Terminal::KEEP);
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;
    ~ConsoleCapture();

    std::vector<LogLine> Lines() const;

    /// The lines so far, which are then forgotten.
    std::vector<LogLine> Take();

    /// Forgets the lines that contain `text`, and returns how many there were.
    int Take(std::string_view text);

private:
    friend void Console::Write(LogChannel channel, std::string_view text);

    Terminal _terminal;
    std::vector<LogLine> _lines;
};

} // namespace Base
