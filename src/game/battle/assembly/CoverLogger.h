#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "engine/logging/SharedConditionalLogger.h"

#include <string>
#include <vector>

/// Runs a call of the cover-finding log in a build that lists LOG_COVER_FINDING in LOG_SWITCHES, and one of the
/// look-at log in a build that lists DUMP_LOOKAT; elsewhere neither the call nor its arguments run.
#define LOG_COVER_FINDING(call)                                                                                        \
    do {                                                                                                               \
        if constexpr (::Halberd::CoverLogger::IS_COVER_FINDING_ON) {                                                   \
            ::Halberd::CoverLogger::call;                                                                              \
        }                                                                                                              \
    } while (false)

#define DUMP_LOOKAT(call)                                                                                              \
    do {                                                                                                               \
        if constexpr (::Halberd::CoverLogger::IS_LOOKAT_ON) {                                                          \
            ::Halberd::CoverLogger::call;                                                                              \
        }                                                                                                              \
    } while (false)

namespace Quillon {
class Agent;
class SmartObject;
} // namespace Quillon

namespace Halberd {

class CoverSmartObjectComponent;
class OutOfCoverSmartObjectComponent;

/// Collects, for whoever tunes the cover search, lines about each cover, each agent, the deployment onto covers, the
/// agents set up alive and the agents' look-at choices, each line led by the frame, and writes them to files of the
/// profile's "Log/OutOfCover" folder.
class CoverLogger
{
public:
    static constexpr bool IS_COVER_FINDING_ON = Base::IsLogSwitchOn("LOG_COVER_FINDING");
    static constexpr bool IS_LOOKAT_ON = Base::IsLogSwitchOn("DUMP_LOOKAT");
    static constexpr char FOLDER[] = "Log/OutOfCover/";

    /// The soldier whose look-ats are logged, and whose target the kill key kills, in lower case.
    static constexpr char WATCHED_SOLDIER[] = "okoro";

    static void LogCover(const CoverSmartObjectComponent& cover, std::string_view message);
    static void LogCover(const OutOfCoverSmartObjectComponent& cover, std::string_view message);
    static void LogDeployCoverConditional(std::string_view message);
    static void LogAgentConditional(const Quillon::Agent& agent, std::string_view message);
    static void LogInitAlive(const Quillon::Agent& agent, std::string_view message);
    static void LogLookAtConditional(const Quillon::Agent& agent, std::string_view log);

    /// Only for the watched soldier.
    static void LogLookAtConditional(const Quillon::Agent& agent, const Quillon::Agent& target);
    static void LogLookAtConditional(const Quillon::Agent& agent, Vector3 target);

    /// Writes every collection to its file, replacing the file, empties it, and says "printed". Returns the folder.
    static std::string Print();

    static std::string CleanAgentName(const Quillon::Agent& agent);
    static std::string CleanSmartObject(const Quillon::SmartObject* smartObject);

    /// Without spaces, each "(" as "_", and without ")".
    static std::string CleanName(std::string name);

    /// The frame, eight digits wide, that leads every line.
    static std::string FramePrefix();

private:
    struct Logs
    {
        OrderedMap<uint32_t, std::vector<std::string>> coverLogs;
        OrderedMap<uint32_t, std::vector<std::string>> agentLogs;
        std::vector<std::string> deployCoverLogs;
        OrderedMap<uint32_t, std::string> coverIdToCoverName;
        OrderedMap<uint32_t, std::string> agentIdToAgentName;
        std::vector<std::string> alivesLogs;
        OrderedMap<uint32_t, std::vector<std::string>> agentLookAtLogs;
    };

    static Logs& State();
    static void LogCover(uint32_t smartObjectId, const std::string& coverName, std::string_view message);
    static bool IsWatched(const Quillon::Agent& agent);
};

} // namespace Halberd
