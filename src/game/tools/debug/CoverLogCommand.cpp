/*
 * Answers "coverlog" with lines of text, either the place of the written cover logs or a list of
 * spawn points and deployments. Answer builds the lines, and the Run overloads send them one by
 * one to the console or the history. The deployment list comes from the shared
 * CoverLoggerComponent, whose spawn points are read again for each request.
 */
#include "game/tools/debug/CoverLogCommand.h"

#include "base/log/Console.h"
#include "base/text/Strings.h"
#include "game/battle/assembly/CoverLogger.h"
#include "game/battle/debug/CoverLoggerComponent.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

std::string PointText(Vector3 point)
{
    return fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

} // namespace

void CoverLogCommand::Describe(TypeBuilder<CoverLogCommand>& type)
{
    type.Mark(Pellam::DisplayName{NAME, DESCRIPTION});
    type.Mark(Pellam::SingleInstanceAttribute());
}

void CoverLogCommand::Run(std::string_view parameters)
{
    for (const std::string& line : Answer(parameters)) {
        Console::Log("[CoverLogger] " + line);
    }
}

void CoverLogCommand::Run(std::string_view parameters, Pellam::History& history)
{
    for (std::string& line : Answer(parameters)) {
        history.PushRecord({Pellam::HistoryRecordType::Output, std::move(line)});
    }
}

std::vector<std::string> CoverLogCommand::Answer(std::string_view parameters)
{
    const std::string word = Strings::Trim(parameters);
    if (word == "print") {
        return {"The cover logs are in " + CoverLogger::Print()};
    }
    // Empty parameters end here too and get the usage text. The logger component is not touched in
    // that case, nor for "print".
    if (word != "deploys") {
        return {DESCRIPTION};
    }
    // A logger that this answer has just made has not started, and would list no spawn points.
    CoverLoggerComponent& logger = CoverLoggerComponent::instance();
    logger.ReadSpawnPoints();
    std::vector<std::string> lines;
    // The pairs hold pointers to the logger's own lists, so one loop serves both sides without
    // copying them.
    for (const auto& [side, spawns] :
         {std::pair{"Blue", &logger.blueSpawnPositions()}, {"Red", &logger.redSpawnPositions()}}) {
        std::vector<std::string> points;
        for (const Vector3& spawn : *spawns) {
            points.push_back(PointText(spawn));
        }
        // A side's points share one line, and a side without spawns still gets its heading.
        lines.push_back(fmt::format("{} spawns: {}", side, Strings::Join(points, " ")));
    }
    // Here an entry takes a line of its own, from the spawn point to its cover, so a side without
    // deployments adds nothing.
    for (const auto& [side, deploys] :
         {std::pair{"Blue", &logger.blueSpawnToBlueDeploy()}, {"Red", &logger.redSpawnToRedDeploy()}}) {
        for (const auto& [spawn, cover] : *deploys) {
            lines.push_back(fmt::format("{} {} -> {}", side, PointText(spawn), PointText(cover)));
        }
    }
    return lines;
}

} // namespace Halberd
