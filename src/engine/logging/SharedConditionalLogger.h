#pragma once

#include "base/object/Global.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// Writes a line of one topic: `LOG_TOPIC(LogTuto, "Chain {} starts", chainId);`. While the topic's switch is off, the
/// arguments are checked by the compiler but never evaluated; the format is checked against them once the switch is
/// on, since that check alone took 7 % of the compile of a file that logs three lines.
#define LOG_TOPIC(topic, ...)                                                                                          \
    ::Base::WriteTopicLine<::Base::SharedConditionalLogger::topic.isOn>(                                               \
        ::Base::SharedConditionalLogger::topic, [&](auto format) { return format(__VA_ARGS__); })

namespace Base {

/// The switches of the topics to compile in, with spaces between them. The shipping build has none; a developer
/// lists some here for a while.
constexpr std::string_view LOG_SWITCHES = "";

constexpr bool IsLogSwitchOn(std::string_view name, std::string_view switches = LOG_SWITCHES)
{
    const size_t space = switches.find(' ');
    if (switches.substr(0, space) == name) {
        return true;
    }
    return space != std::string_view::npos && IsLogSwitchOn(name, switches.substr(space + 1));
}

enum class TopicOutput
{
    INFO,
    INFO_IN_EDITOR,
    INFO_IN_DEVELOPMENT,
    WARNING,
    ERROR,
    LIVE_LOGGER,
    DUMP_FILE
};

/// Detailed diagnostics of one subject. Write to it with LOG_TOPIC.
struct LogTopic
{
    void Write(std::string_view text) const;

    bool isOn = false;
    TopicOutput output = TopicOutput::INFO;

    /// What each console line begins with, or the name of the dump file in the profile folder.
    std::string_view label;
};

/// Writes the line of a topic that is on. The line is a generic lambda that is handed the formatter, so that what it
/// formats is compiled only where it is written.
template <bool isOn, class Line>
void WriteTopicLine(const LogTopic& topic, [[maybe_unused]] const Line& line)
{
    if constexpr (isOn) {
        topic.Write(line([]<class... Args>(fmt::format_string<Args...> format, Args&&... args) {
            return fmt::format(format, std::forward<Args>(args)...);
        }));
    }
}

namespace SharedConditionalLogger {

constexpr bool LOGS_ONLINE_SERVICE = IsLogSwitchOn("LOG_ONLINE_SERVICE") || IsLogSwitchOn("ONLINE_SERVICE_FULL_LOG");

constexpr LogTopic LogTuto = {IsLogSwitchOn("LOG_TUTO"), TopicOutput::INFO, "[TUTO] "};
constexpr LogTopic LogSoldierMoves = {IsLogSwitchOn("LOG_SOLDIER_MOVES"), TopicOutput::LIVE_LOGGER};
constexpr LogTopic LogVideoFlow = {IsLogSwitchOn("LOG_VIDEO_FLOW")};
constexpr LogTopic LogTracking = {IsLogSwitchOn("LOG_TRACKING"), TopicOutput::INFO, "[Tracking] "};
constexpr LogTopic LogTurnOnSpot = {IsLogSwitchOn("LOG_TURN_ON_SPOT"), TopicOutput::INFO_IN_EDITOR};
constexpr LogTopic LogOBBChecks = {IsLogSwitchOn("ENABLE_OBB_CHECK_DEBUG")};
constexpr LogTopic LogOBBCheckDebug = {IsLogSwitchOn("ENABLE_OBB_CHECK_DEBUG")};
constexpr LogTopic LogWarningOBBChecks = {IsLogSwitchOn("ENABLE_OBB_CHECK_DEBUG"), TopicOutput::WARNING};
constexpr LogTopic LogLoadingAsset = {IsLogSwitchOn("LOG_LOADING_ASSET")};
constexpr LogTopic LogWarningLoadingAsset = {IsLogSwitchOn("LOG_LOADING_ASSET"), TopicOutput::WARNING};
constexpr LogTopic LogLoadingScreen = {IsLogSwitchOn("LOG_LOADING_SCREEN")};
constexpr LogTopic LogOnlineService = {LOGS_ONLINE_SERVICE};
constexpr LogTopic LogWarningOnlineService = {LOGS_ONLINE_SERVICE, TopicOutput::WARNING};
constexpr LogTopic LogDetailsOnlineService = {IsLogSwitchOn("ONLINE_SERVICE_FULL_LOG")};
constexpr LogTopic LogModelRequestCooldown = {IsLogSwitchOn("LOG_NETWORK_COOLDOWNS")};
constexpr LogTopic LogModelRequestPending = {IsLogSwitchOn("LOG_NETWORK_COOLDOWNS"), TopicOutput::WARNING};
constexpr LogTopic LogNotification = {IsLogSwitchOn("LOG_NOTIF")};
constexpr LogTopic LogGuildChat = {IsLogSwitchOn("LOG_GUILD_CHAT")};
constexpr LogTopic LogNetworkDuration = {IsLogSwitchOn("LOG_NETWORK_DURATION")};
constexpr LogTopic LogLightProbes = {IsLogSwitchOn("LOG_LIGHTPROBES")};
constexpr LogTopic LogDynamicQuality = {IsLogSwitchOn("LOG_DYNAMIC_QUALITY")};
constexpr LogTopic LogBattleStateChange = {IsLogSwitchOn("LOG_BATTLE_STATE_CHANGE")};
constexpr LogTopic LogStateMachine = {IsLogSwitchOn("LOG_STATE_MACHINE")};
constexpr LogTopic LogOrders = {IsLogSwitchOn("LOG_ORDERS")};
constexpr LogTopic LogMotionEvents = {IsLogSwitchOn("LOG_MOTION_EVENTS"), TopicOutput::INFO_IN_DEVELOPMENT};
constexpr LogTopic LogWarningMotionEvents = {IsLogSwitchOn("LOG_MOTION_EVENTS"), TopicOutput::WARNING};
constexpr LogTopic LogAbility = {IsLogSwitchOn("LOG_ABILITY")};
constexpr LogTopic LogAchievements = {IsLogSwitchOn("DEBUG_ACHIEVEMENTS"), TopicOutput::INFO_IN_DEVELOPMENT};
constexpr LogTopic LogErrorAchievements = {IsLogSwitchOn("DEBUG_ACHIEVEMENTS"), TopicOutput::WARNING};
constexpr LogTopic LogHttpMock = {IsLogSwitchOn("DEBUG_HTTP"), TopicOutput::INFO_IN_DEVELOPMENT};
constexpr LogTopic LogFx = {IsLogSwitchOn("DUMP_FX")};
constexpr LogTopic LogWarningFx = {IsLogSwitchOn("DUMP_FX"), TopicOutput::WARNING};
constexpr LogTopic AppendToFxDumpFile = {IsLogSwitchOn("DUMP_FX"), TopicOutput::DUMP_FILE, "DebugLogFx.txt"};
constexpr LogTopic LogLootTables = {IsLogSwitchOn("DEBUG_LOOT_TABLES")};
constexpr LogTopic LogWarningLootTables = {IsLogSwitchOn("DEBUG_LOOT_TABLES"), TopicOutput::WARNING};
constexpr LogTopic AppendToLootTablesDumpFile = {IsLogSwitchOn("DEBUG_LOOT_TABLES"), TopicOutput::DUMP_FILE,
                                                 "DebugLogLootTables.txt"};
constexpr LogTopic LogBattleFSM = {IsLogSwitchOn("LOG_BATTLE_FSM")};
constexpr LogTopic LogBattleRecap = {IsLogSwitchOn("LOG_BATTLE_RECAP")};
constexpr LogTopic LogAiScripts = {IsLogSwitchOn("LOG_AISCRIPTS")};
constexpr LogTopic LogSoldiers = {IsLogSwitchOn("LOG_SOLDIERS")};
constexpr LogTopic LogParser = {IsLogSwitchOn("LOG_PARSER")};
constexpr LogTopic LogFBTrackingService = {IsLogSwitchOn("LOG_FBTRACKINGSERVICE")};
constexpr LogTopic LogStartEvent = {IsLogSwitchOn("LOG_START_EVENT")};
constexpr LogTopic LogEnvironmentSwitcher = {IsLogSwitchOn("LOG_ENVIRONMENT_SWITCHER")};
constexpr LogTopic LogKpiTrackingService = {IsLogSwitchOn("LOG_KPITRACKINGSERVICE")};
constexpr LogTopic LogUI = {IsLogSwitchOn("LOG_UI")};
constexpr LogTopic LogSignal = {IsLogSwitchOn("LOG_SIGNAL")};
constexpr LogTopic LogEditorError = {IsLogSwitchOn("ENGINE_EDITOR"), TopicOutput::ERROR};
constexpr LogTopic LogAiModules = {IsLogSwitchOn("LOG_AI_MODULES"), TopicOutput::INFO_IN_DEVELOPMENT};

} // namespace SharedConditionalLogger

/// Logs how many seconds and frames one step of the start-up takes, while its switch is on.
class InitializationConditionalLogger
{
public:
    static void InitStopWatch(std::string_view requesterName)
    {
        if constexpr (IS_ON) {
            Global<InitializationConditionalLogger>().Begin(requesterName);
        }
    }

    static void PrintStopWatch()
    {
        if constexpr (IS_ON) {
            Global<InitializationConditionalLogger>().Report();
        }
    }

private:
    static constexpr bool IS_ON = IsLogSwitchOn("LOG_INITIALIZATIONCONTROLLER_DURATION");

    void Begin(std::string_view requesterName);
    void Report() const;

    double _startTime = 0;
    int _startFrame = 0;
    std::string _requesterName;
};

/// Why an AI module's search came to nothing, while its switch is on: a search starts the log with a line, adds one
/// line per candidate, and prints it all only when no candidate would do.
class AIModuleConditionalLogger
{
public:
    static constexpr bool IS_COVER_SCORE_ON = IsLogSwitchOn("LOG_COVER_SCORE");

    static void InitCoverScoreLog(std::string_view firstLine)
    {
        if constexpr (IS_COVER_SCORE_ON) {
            Global<AIModuleConditionalLogger>().Begin(firstLine);
        }
    }

    static void AppendLineToCoverScoreLog(std::string_view line)
    {
        if constexpr (IS_COVER_SCORE_ON) {
            Global<AIModuleConditionalLogger>().Append(line);
        }
    }

    /// Prints the lines gathered since the search began, in a development build.
    static void LogNoValidCover(std::string_view agentName, std::string_view nodeTypeName)
    {
        if constexpr (IS_COVER_SCORE_ON) {
            Global<AIModuleConditionalLogger>().Report(agentName, nodeTypeName);
        }
    }

    /// The log's own work, which the calls above reach only while the switch is on.
    void Begin(std::string_view firstLine);
    void Append(std::string_view line);
    void Report(std::string_view agentName, std::string_view nodeTypeName) const;

private:
    std::string _coverScoreLog;
};

} // namespace Base
