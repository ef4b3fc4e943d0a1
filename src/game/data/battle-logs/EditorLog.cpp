/*
 * Reads a JSON battle log into flat EditorLog records, and prints such a record as one line of
 * text. Parse walks the array under LogHelper::ROOT, the same key that LogWriter writes, and
 * ParseRecord fills one record from each element.
 */
#include "game/data/battle-logs/EditorLog.h"

#include "base/json/JsonView.h"
#include "base/log/Console.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"
#include "game/helpers/logs/LogHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

EditorLog ParseRecord(const JSON& record)
{
    EditorLog log;
    log.actionType = record.ToInt(LogHelper::ACTION);
    log.sourceName = record.ToString(LogHelper::AGENT_NAME);
    log.sourceTeamName = record.ToString(LogHelper::AGENT_TEAM);
    log.description = record.ToString(LogHelper::DESCRIPTION);
    log.timestamp = record.ToFloat(LogHelper::TIMESTAMP);
    // Without a target's name neither key is read, and both strings stay empty. ToString relies on
    // that to leave the target out.
    if (record.Contains(LogHelper::TARGET_NAME)) {
        log.targetName = record.ToString(LogHelper::TARGET_NAME);
        log.targetTeamName = record.ToString(LogHelper::TARGET_TEAM);
    }
    return log;
}

} // namespace

std::string EditorLog::ToString() const
{
    std::string text = fmt::format("{} | {} | {} {}", LoggerClassifierMask::ToString(actionType), sourceTeamName,
                                   sourceName, description);
    if (!targetTeamName.empty()) {
        text += targetTeamName + " " + targetName;
    }
    return text;
}

void LogParser::Parse(std::string_view json, std::vector<EditorLog>& logs)
{
    // Every record ends with a comma, which only the lenient reader accepts.
    const Json document = Json::Parse(json, Json::Syntax::LENIENT);
    for (const Json& record : document.At(LogHelper::ROOT).AsArray()) {
        // Each record has its own guard, so those already appended stay when a later one fails.
        // The document and its root are read outside it, and an exception there reaches the
        // caller.
        Console::Guard("LogParser.Parse", [&] { logs.push_back(ParseRecord(JSON(record))); });
    }
}

} // namespace Halberd
