/*
 * Holds what battle records have in common: the stamp of time, id and team on creation, and the
 * conversion to plain text, CSV, JSON and EditorLog. The derived kinds supply Description and, if
 * they need more columns, CsvFields. AbstractLogWithTarget extends the base results with the
 * second agent and its team. The first classifier has to be the kind of action, since the
 * conversions to CSV, JSON and EditorLog read it from index 0.
 */
#include "game/data/battle-logs/AbstractLog.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/logs/JsonWriterHelper.h"

#include <fmt/ranges.h>

namespace Halberd {

namespace {

// Falls back to 0 when there is no environment, no battle model or no timer, so a record can also
// be created outside a running battle.
float BattleTime()
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    const Handle<BattleModel> battle = world ? GetTesselModel<BattleModel>(world.Get()) : nullptr;
    return battle && battle->Timer() ? battle->timeSpent : 0;
}

} // namespace

AbstractLog::AbstractLog(std::vector<int> logClassifiers, uint32_t source)
    : IEntry(std::move(logClassifiers)),
      timestamp(BattleTime()),
      id(Quillon::IdCounter<AbstractLog>::Next() + 1),
      sourceId(source),
      teamName(HasClassifier(LoggerClassifierMask::BLUE) ? TeamHelper::BLUE : TeamHelper::RED)
{
}

std::string AbstractLog::ToString() const
{
    return fmt::format("{} {} [{}] {}\n", Numbers::ToText(timestamp), id, fmt::join(classifiers, ","), sourceId);
}

std::string AbstractLog::ToCSV(const Configs& configs) const
{
    // The call is virtual, so a record with a target fills in targetName here. The column is
    // written for other records too, which keeps the time in fourth place and the fields of the
    // kind from the fifth on.
    const EditorLog log = ToEditorLog(configs);
    const std::string kind(LoggerClassifierMask::ToString(log.actionType));
    std::vector<std::string> fields{kind, log.sourceName, log.targetName, Numbers::ToText(timestamp)};
    AddRange(fields, CsvFields());
    return Strings::Join(fields, LogHelper::CSV_SEPARATOR);
}

std::string AbstractLog::ToJson(const Configs& configs) const
{
    std::string lines;
    JsonWriterHelper::CreateLine(LogHelper::TIMESTAMP, Numbers::Format(timestamp, "0.00"), lines);
    // JSON gets the classifier's number, while ToCSV writes its name.
    JsonWriterHelper::CreateLine(LogHelper::ACTION, At(classifiers, 0), lines);
    lines += LogHelper::SerializeAgent(sourceId, true, &configs);
    JsonWriterHelper::CreateLine(LogHelper::AGENT_TEAM, teamName, lines);
    JsonWriterHelper::CreateLine(LogHelper::DESCRIPTION, Description(), lines);
    return lines;
}

EditorLog AbstractLog::ToEditorLog(const Configs& configs) const
{
    EditorLog log;
    log.timestamp = timestamp;
    log.actionType = At(classifiers, 0);
    log.sourceName = LogHelper::GetAgentName(sourceId, &configs);
    log.sourceTeamName = teamName;
    log.description = Description();
    return log;
}

AbstractLogWithTarget::AbstractLogWithTarget(std::vector<int> logClassifiers, uint32_t source, uint32_t target)
    : AbstractLog(std::move(logClassifiers), source),
      targetId(target),
      opposeTeamName(teamName == TeamHelper::BLUE ? TeamHelper::RED : TeamHelper::BLUE)
{
}

std::string AbstractLogWithTarget::ToString() const
{
    return fmt::format("{} {}", AbstractLog::ToString(), targetId);
}

std::string AbstractLogWithTarget::ToJson(const Configs& configs) const
{
    // The base text ends with a comma, so the target's members can follow directly.
    std::string lines = AbstractLog::ToJson(configs) + LogHelper::SerializeAgent(targetId, false, &configs);
    JsonWriterHelper::CreateLine(LogHelper::TARGET_TEAM, opposeTeamName, lines);
    return lines;
}

EditorLog AbstractLogWithTarget::ToEditorLog(const Configs& configs) const
{
    EditorLog log = AbstractLog::ToEditorLog(configs);
    log.targetName = LogHelper::GetAgentName(targetId, &configs);
    log.targetTeamName = opposeTeamName;
    return log;
}

} // namespace Halberd
