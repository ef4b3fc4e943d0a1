/*
 * Carries out the console's built-in commands and keeps the queue of lines for the next start. A
 * command's short Run does the work without a log, while the one with a History also records an
 * answer where there is one to give. Two base classes sit between: one fetches the Console from
 * the settings handed to Init, the other turns a success flag into a closing record. Queued lines
 * go through Prefs into the device preferences, and a later run takes them out and deals them to
 * listeners.
 */
#include "game/tools/console/ConsoleCommands.h"

#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/bundles/BundleCache.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "game/tools/console/Console.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/ConsoleSettings.h"
#include "game/tools/console/DefaultFactory.h"

#include <fmt/format.h>

namespace Halberd::Pellam {
namespace {

// T's NAME becomes the display name that Help looks commands up by, so a command that skips this
// call has no name to be found under.
template <class T>
void MarkCommand(TypeBuilder<T>& type, bool isSingleInstance = true)
{
    type.Mark(DisplayName{T::NAME, T::DESCRIPTION});
    if (isSingleInstance) {
        type.Mark(SingleInstanceAttribute());
    }
}

} // namespace

namespace Prefs {

// The queue is one string with a line break between entries: "help" and then "close" are stored as
// "help\nclose". A line that itself holds a line break therefore comes back as two.
void EnqueueCommandForNextLunch(std::string_view line)
{
    Preferences& preferences = Global<Preferences>();
    const std::string queued = preferences.HasKey(COMMANDS_QUEUE_FOR_NEXT_LUNCH)
                                   ? preferences.GetString(COMMANDS_QUEUE_FOR_NEXT_LUNCH) + COMMANDS_QUEUE_DIVIDER
                                   : std::string();
    preferences.SetString(COMMANDS_QUEUE_FOR_NEXT_LUNCH, queued + std::string(line));
    preferences.Save();
}

std::deque<std::string> GetCommandsForNextLunchOnce()
{
    Preferences& preferences = Global<Preferences>();
    if (!preferences.HasKey(COMMANDS_QUEUE_FOR_NEXT_LUNCH)) {
        return {};
    }
    const std::vector<std::string> lines =
        Strings::Split(preferences.GetString(COMMANDS_QUEUE_FOR_NEXT_LUNCH), COMMANDS_QUEUE_DIVIDER);
    // Emptied before the lines are run, so a command that queues another line while running writes
    // to a fresh queue, which this batch neither runs nor erases.
    ClearCommandsForNextLunch();
    return {lines.begin(), lines.end()};
}

void ClearCommandsForNextLunch()
{
    Global<Preferences>().DeleteKey(COMMANDS_QUEUE_FOR_NEXT_LUNCH);
    Global<Preferences>().Save();
}

} // namespace Prefs

// The first settings stay and later calls change nothing. Init has to come before Run or Factory,
// which both go through the handle.
void ReflectiveCommand::Init(DefaultSettings& settings)
{
    if (!_settings) {
        _settings = &settings;
    }
}

DefaultFactory& ReflectiveCommand::Factory() const
{
    return _settings->GetFactory();
}

void ReflectiveCommand::Run(std::string_view parameters)
{
    // The Console as second argument selects the protected overload that the derived command
    // implements.
    Run(parameters, _settings->GetFactory().GetConsole());
}

void ReflectiveCommand::Run(std::string_view parameters, History& history)
{
    Run(parameters, history, _settings->GetFactory().GetConsole());
}

void SucceedOrFailedCommand::Run(std::string_view parameters, History& history)
{
    // Starts as false, so a command that returns without setting it is reported as failed. The
    // verdict follows any records the command pushed itself.
    bool succeed = false;
    Run(parameters, history, succeed);
    history.PushRecord(succeed ? GetSucceedHistoryRecord() : GetFailedHistoryRecord());
}

HistoryRecord SucceedOrFailedCommand::GetSucceedHistoryRecord() const
{
    return ICommandExtension::GetDefaultSucceeedOutput();
}

HistoryRecord SucceedOrFailedCommand::GetFailedHistoryRecord() const
{
    return ICommandExtension::GetDefaultFailedOutput();
}

namespace ICommandExtension {

HistoryRecord GetDefaultSucceeedOutput()
{
    return {HistoryRecordType::Output, "succeed"};
}

HistoryRecord GetDefaultFailedOutput()
{
    return {HistoryRecordType::Output, "failed"};
}

} // namespace ICommandExtension

void ClearCache::Describe(TypeBuilder<ClearCache>& type)
{
    MarkCommand(type);
}

bool ClearCache::ClearBundles()
{
    BundleCache& cache = Global<BundleCache>();
    cache.Clear();
    // Success is judged by what is left: a single bundle name remaining after the clearing gives
    // "failed".
    return cache.BundleNames().empty();
}

void ClearCache::Run(std::string_view)
{
    ClearBundles();
}

void ClearCache::Run(std::string_view, History&, bool& succeed)
{
    succeed = ClearBundles();
}

void Close::Describe(TypeBuilder<Close>& type)
{
    MarkCommand(type);
}

void Close::Run(std::string_view, Console& console)
{
    console.Hide();
}

void Close::Run(std::string_view, History& history, Console& console)
{
    // A console that is already hidden counts as a failure here, whereas the overload without a
    // History hides it unasked.
    if (!console.IsVisible()) {
        history.PushRecord(ICommandExtension::GetDefaultFailedOutput());
        return;
    }
    console.Hide();
    history.PushRecord(ICommandExtension::GetDefaultSucceeedOutput());
}

void EnqueueForNextLounch::Describe(TypeBuilder<EnqueueForNextLounch>& type)
{
    MarkCommand(type);
}

bool EnqueueForNextLounch::Execute(std::string_view parameters)
{
    // Only a line of no characters is refused. A blank or unknown command is queued as it stands.
    if (parameters.empty()) {
        return false;
    }
    Prefs::EnqueueCommandForNextLunch(parameters);
    return true;
}

void EnqueueForNextLounch::Run(std::string_view parameters)
{
    Execute(parameters);
}

void EnqueueForNextLounch::Run(std::string_view parameters, History&, bool& succeed)
{
    succeed = Execute(parameters);
}

void Help::Describe(TypeBuilder<Help>& type)
{
    MarkCommand(type);
}

void Help::Run(std::string_view, Console&)
{
    // The list has nowhere to go without a History, so callers of this overload must expect the
    // exception.
    throw InvalidOperationError("help answers only in the console");
}

void Help::Run(std::string_view parameters, History& history, Console&)
{
    DefaultFactory& factory = Factory();
    const std::string name = Strings::Trim(parameters);
    if (!name.empty()) {
        const TypeInfo* command = factory.GetCommandTypeByDisplayName(name);
        // A known command without a description answers with an empty text, which keeps it apart
        // from an unknown name.
        const std::string description = command ? TypeExtension::GetDescription(*command).value_or("") : "";
        history.PushRecord({HistoryRecordType::Output, command ? description : fmt::format("no command {}", name)});
        return;
    }

    // The first pass finds the longest name, the second pads names to one more than that. With "q"
    // and "close" the width is 5, so both descriptions start after 6 characters.
    size_t width = 0;
    for (const TypeInfo* command : factory.GetCommandTypes()) {
        width = std::max(width, TypeExtension::GetDisplayName(*command).value_or("").size());
    }
    for (const TypeInfo* command : factory.GetCommandTypes()) {
        _builder += _builder.empty() ? "" : "\n";
        _builder += fmt::format("{:<{}}{}", TypeExtension::GetDisplayName(*command).value_or(""), width + 1,
                                TypeExtension::GetDescription(*command).value_or(""));
    }
    history.PushRecord({HistoryRecordType::Output, _builder});
    // The builder is a field of a single-instance command, so text left in it would head the next
    // list.
    _builder.clear();
}

void NewLine::Describe(TypeBuilder<NewLine>& type)
{
    MarkCommand(type);
}

void QuitCommand::Describe(TypeBuilder<QuitCommand>& type)
{
    MarkCommand(type);
}

void QuitCommand::Run(std::string_view)
{
    Global<Application>().Quit();
}

void QuitCommand::Run(std::string_view parameters, History&)
{
    Run(parameters);
}

void RunCommandsEnqueuedForNextLaunch::Describe(TypeBuilder<RunCommandsEnqueuedForNextLaunch>& type)
{
    // Each lookup needs its own object, because listeners are gathered in it for one run.
    MarkCommand(type, /*isSingleInstance=*/false);
}

void RunCommandsEnqueuedForNextLaunch::StartListeningContainedInput(LineListener listener)
{
    _listeners.push_back(std::move(listener));
}

// Deals the lines out in turn, each to one listener: with lines A, B, C and two listeners, the
// first gets A and C, the second B. Listeners must be registered beforehand, as the stored queue
// is emptied even when there are none.
void RunCommandsEnqueuedForNextLaunch::Run(std::string_view)
{
    std::deque<std::string> lines = Prefs::GetCommandsForNextLunchOnce();
    while (!lines.empty() && !_listeners.empty()) {
        // Walks a copy, so a listener may register another during its call without upsetting the
        // loop; the newcomer joins in the next round.
        for (const LineListener& listener : std::vector(_listeners)) {
            // Lines can run out in mid-round when listeners outnumber them.
            if (lines.empty()) {
                break;
            }
            const std::string line = std::move(lines.front());
            lines.pop_front();
            listener(line);
        }
    }
    _listeners.clear();
}

void RunCommandsEnqueuedForNextLaunch::Run(std::string_view parameters, History&)
{
    Run(parameters);
}

} // namespace Halberd::Pellam
