#pragma once

#include "base/tasks/Task.h"
#include "game/data/application/JobSequenceProgress.h"
#include "game/tools/console/ConsoleCommands.h"

namespace Quillon {
class Environment;
}

namespace Tessel {
class Dispatcher;
}

namespace Halberd {
class AbstractButton;
class SoldierAgent;
} // namespace Halberd

namespace Halberd::Pellam {

/// "skipftue": ends the forced tutorial at once: the desynchronisation popup marks it complete and restarts the game,
/// and the tutorial's progress is saved.
class SkipTutorialCheat final : public ICommand
{
    DECLARE_TYPE(SkipTutorialCheat, ICommand);

public:
    static constexpr char NAME[] = "skipftue";
    static constexpr char DESCRIPTION[] = "Skips forced tutorial completely (does not fast-forward)";

    static void Describe(TypeBuilder<SkipTutorialCheat>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, History& history) override;

private:
    void SkipTutorial();
    void InitializeTutorialServices();
    void MarkFtueTutorialAsCompleted();

    Handle<Tessel::Dispatcher> _contextDispatcher;
};

/// "server": tells which game server the game talks to, or points it at another and restarts. The choice stays in the
/// device preferences, which it empties first, so that the next start begins afresh on that server.
class SwitchServerCheat final : public ICommand
{
    DECLARE_TYPE(SwitchServerCheat, ICommand);

public:
    static constexpr char NAME[] = "server";
    static constexpr char DESCRIPTION[] = "If no parameter specified, it prints to console current server URL, if "
                                          "specified - changes URL and restarts the game";
    static constexpr char NETWORK_SERVICE_ENVIRONMENT_URL_OVERRIDE_KEY[] = "Cheats.environmentUrl";

    static void Describe(TypeBuilder<SwitchServerCheat>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, History& history) override;

private:
    void TrySwitchServer(std::string_view parameters);
    void OverrideConfiguration(const std::string& url);
    void RestartApplication();
    void PrintHelp();

    /// To the engine's log, and to the console when the line came from there.
    void LogToConsole(const std::string& message);

    Handle<History> _console;
};

/// "bundlecat": tells the asset bundles' category, or changes it from the next start on: the line comes back through
/// the next-launch queue with a marker, and sets the category once the jobs before the bundles' start-up have finished.
class ChangeBundleCategoryCheat final : public ICommand
{
    DECLARE_TYPE(ChangeBundleCategoryCheat, ICommand);

public:
    static constexpr char NAME[] = "bundlecat";
    static constexpr char DESCRIPTION[] = "get or set bundle category";
    static constexpr char separator = '^';
    static constexpr char queuedSuffix[] = "queued_6f1d0c9a4e2b47d8a3c5e9f1b7d2a604";
    static constexpr int PRINT_CURRENT_CATEGORY_PARAMETERS_COUNT = 0;
    static constexpr int SCHEDULE_CATEGORY_SET_PARAMETERS_COUNT = 1;
    static constexpr int SET_CATEGORY_PARAMETERS_COUNT = 2;

    static void Describe(TypeBuilder<ChangeBundleCategoryCheat>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, History& history) override;

private:
    static std::vector<std::string> ParseParameters(std::string_view parameters);

    void PrintCurrentCategoryName();
    void ScheduleCategoryNameSet(const std::string& category);
    Task<> SetCategoryName(std::vector<std::string> parts);
    void GameInitProgressUpdated(const JobSequenceProgress& report);

    Handle<History> _history;
    std::string _targetCategory;
    std::vector<const TypeInfo*> _initBundleJobDependencies;
};

/// A cheat whose work needs its parameters alone. A failure prints the error's own message.
class ParameterCheat : public SucceedOrFailedCommand
{
    DECLARE_TYPE(ParameterCheat, SucceedOrFailedCommand);

public:
    using SucceedOrFailedCommand::Run;

protected:
    void Run(std::string_view parameters, History& history, bool& succeed) final;
    HistoryRecord GetFailedHistoryRecord() const final;

private:
    std::string _lastErrorMessage;
};

/// "setParallelBundles": how many asset-bundle requests advance at once.
class SetMaxParallelBundleRequests final : public ParameterCheat
{
    DECLARE_TYPE(SetMaxParallelBundleRequests, ParameterCheat);

public:
    static constexpr char NAME[] = "setParallelBundles";
    static constexpr char DESCRIPTION[] = "set max number of asset bundle requests handling simultaneously";

    static void Describe(TypeBuilder<SetMaxParallelBundleRequests>& type);

    using ParameterCheat::Run;
    void Run(std::string_view parameters) override;
};

/// "setFadeInTime": the loading screen's fade-in, in seconds, where the loading view lets it be set.
class SetLoadingAppViewFadeInTime final : public ParameterCheat
{
    DECLARE_TYPE(SetLoadingAppViewFadeInTime, ParameterCheat);

public:
    static constexpr char NAME[] = "setFadeInTime";
    static constexpr char DESCRIPTION[] = "set fade in time";

    static void Describe(TypeBuilder<SetLoadingAppViewFadeInTime>& type);

    using ParameterCheat::Run;
    void Run(std::string_view parameters) override;
};

/// "soldier_name": shows or hides, over each soldier of the battle, its agent's id and name. A new battle starts
/// hidden.
class ShowSoldierNamesCheat final : public ICommand
{
    DECLARE_TYPE(ShowSoldierNamesCheat, ICommand);

public:
    static constexpr char NAME[] = "soldier_name";
    static constexpr char DESCRIPTION[] = "Identifies soldiers by showing numeric IDs and names over them";
    static constexpr char SOLDIER_DEBUG_VIEW_TAG[] = "SoldierDebugInfo";

    /// Real seconds that a soldier's canvas has to appear in.
    static constexpr float CANVAS_WAIT_SECONDS = 30;

    static void Describe(TypeBuilder<ShowSoldierNamesCheat>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, History& history) override;

private:
    void ToggleSoldierIds();
    void ShowAll();
    void HideAll();
    void OnAgentAdded(SoldierAgent& agent);
    Task<> CreateDebugInfoLabel(Ref<SoldierAgent> agent);

    Handle<Quillon::Environment> _environment;
    bool _isVisible = false;
};

/// While the console is open the game's buttons hear no click: their click events are put aside until it closes.
class ResetButtonsModelOnConsoleBecameVisible final : public IReaction
{
    DECLARE_TYPE(ResetButtonsModelOnConsoleBecameVisible, IReaction);

public:
    static void Describe(TypeBuilder<ResetButtonsModelOnConsoleBecameVisible>& type);

    void Fire() override;

private:
    void DoOnButtonAdded(AbstractButton& button);
};

/// Gives the buttons their click events back, those registered while the console was open included.
class RestoreButtonsModelOnConsoleBecameInvisible final : public IReaction
{
    DECLARE_TYPE(RestoreButtonsModelOnConsoleBecameInvisible, IReaction);

public:
    static void Describe(TypeBuilder<RestoreButtonsModelOnConsoleBecameInvisible>& type);

    void Fire() override;
};

} // namespace Halberd::Pellam
