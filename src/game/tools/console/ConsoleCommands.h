#pragma once

#include "game/tools/console/ConsoleInterfaces.h"
#include "game/tools/console/History.h"

#include <deque>
#include <string>

namespace Halberd::Pellam {

class Console;
class DefaultFactory;

/// The console's lines for the next start, in the device preferences. They are taken once.
namespace Prefs {

inline constexpr char COMMANDS_QUEUE_FOR_NEXT_LUNCH[] = "9cf4a84cf4de429a96308c9c4ec8556a";
inline constexpr char COMMANDS_QUEUE_DIVIDER = '\n';

void EnqueueCommandForNextLunch(std::string_view line);

/// Empties the stored queue.
std::deque<std::string> GetCommandsForNextLunchOnce();
void ClearCommandsForNextLunch();

} // namespace Prefs

/// A command that works on the console itself.
class ReflectiveCommand : public ICommand, public ISettingsUser
{
    DECLARE_TYPE(ReflectiveCommand, ICommand);

public:
    void Init(DefaultSettings& settings) override;
    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, History& history) override;

protected:
    DefaultFactory& Factory() const;

    virtual void Run(std::string_view parameters, Console& console) = 0;
    virtual void Run(std::string_view parameters, History& history, Console& console) = 0;

private:
    Handle<DefaultSettings> _settings;
};

/// A command that answers a typed line with whether it worked.
class SucceedOrFailedCommand : public ICommand
{
    DECLARE_TYPE(SucceedOrFailedCommand, ICommand);

public:
    using ICommand::Run;
    void Run(std::string_view parameters, History& history) override;

protected:
    virtual void Run(std::string_view parameters, History& history, bool& succeed) = 0;
    virtual HistoryRecord GetSucceedHistoryRecord() const;
    virtual HistoryRecord GetFailedHistoryRecord() const;
};

namespace ICommandExtension {

HistoryRecord GetDefaultSucceeedOutput();
HistoryRecord GetDefaultFailedOutput();

} // namespace ICommandExtension

/// "clearCache": forgets the downloaded asset bundles.
class ClearCache final : public SucceedOrFailedCommand
{
    DECLARE_TYPE(ClearCache, SucceedOrFailedCommand);

public:
    static constexpr char NAME[] = "clearCache";
    static constexpr char DESCRIPTION[] = "clearing cached asset bundles";

    static void Describe(TypeBuilder<ClearCache>& type);

    using SucceedOrFailedCommand::Run;

    void Run(std::string_view parameters) override;

private:
    static bool ClearBundles();

    void Run(std::string_view parameters, History& history, bool& succeed) override;
};

/// "close": hides the console.
class Close final : public ReflectiveCommand
{
    DECLARE_TYPE(Close, ReflectiveCommand);

public:
    static constexpr char NAME[] = "close";
    static constexpr char DESCRIPTION[] = "closes the console";

    static void Describe(TypeBuilder<Close>& type);

    using ReflectiveCommand::Run;

private:
    void Run(std::string_view parameters, Console& console) override;
    void Run(std::string_view parameters, History& history, Console& console) override;
};

/// "enqueueForNextLaunch": keeps a line to run when the application next starts.
class EnqueueForNextLounch final : public SucceedOrFailedCommand
{
    DECLARE_TYPE(EnqueueForNextLounch, SucceedOrFailedCommand);

public:
    static constexpr char NAME[] = "enqueueForNextLaunch";
    static constexpr char DESCRIPTION[] = "enqueue command for next lunch";

    static void Describe(TypeBuilder<EnqueueForNextLounch>& type);

    using SucceedOrFailedCommand::Run;

    /// False for an empty line, which is not kept.
    static bool Execute(std::string_view parameters);

    void Run(std::string_view parameters) override;

private:
    void Run(std::string_view parameters, History& history, bool& succeed) override;
};

/// "help": the commands with what they do, or what one of them does.
class Help final : public ReflectiveCommand
{
    DECLARE_TYPE(Help, ReflectiveCommand);

public:
    static constexpr char NAME[] = "help";
    static constexpr char DESCRIPTION[] = "shows help";

    static void Describe(TypeBuilder<Help>& type);

    using ReflectiveCommand::Run;

private:
    void Run(std::string_view parameters, Console& console) override;
    void Run(std::string_view parameters, History& history, Console& console) override;

    std::string _builder;
};

/// The empty name: a line that begins with a space stands in the log by itself.
class NewLine final : public ICommand
{
    DECLARE_TYPE(NewLine, ICommand);

public:
    static constexpr char NAME[] = "";
    static constexpr char DESCRIPTION[] = " new line to console output";

    static void Describe(TypeBuilder<NewLine>& type);

    void Run(std::string_view) override {}
    void Run(std::string_view, History&) override {}
};

/// "q": ends the application.
class QuitCommand final : public ICommand
{
    DECLARE_TYPE(QuitCommand, ICommand);

public:
    static constexpr char NAME[] = "q";
    static constexpr char DESCRIPTION[] = "stops the application";

    static void Describe(TypeBuilder<QuitCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, History& history) override;
};

/// "runEnqueuedForNextLaunch": runs the lines kept for this start, through the console's listener. Each lookup makes a
/// new one, without listeners.
class RunCommandsEnqueuedForNextLaunch final : public IContainerCommand
{
    DECLARE_TYPE(RunCommandsEnqueuedForNextLaunch, IContainerCommand);

public:
    static constexpr char NAME[] = "runEnqueuedForNextLaunch";
    static constexpr char DESCRIPTION[] = "run commands enqued for the next lunch";

    static void Describe(TypeBuilder<RunCommandsEnqueuedForNextLaunch>& type);

    void StartListeningContainedInput(LineListener listener) override;
    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, History& history) override;

private:
    std::vector<LineListener> _listeners;
};

} // namespace Halberd::Pellam
