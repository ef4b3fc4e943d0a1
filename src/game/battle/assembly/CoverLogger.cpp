/*
 * Gathers log lines in memory during play and writes them out only when Print is called. The Log
 * methods append to one shared Logs object, mostly under the id of the cover or agent, while the
 * names seen for those ids go into separate maps. Print joins the two, using ids to find the lines
 * and names to build the file names. It drops the lines it has written but keeps the names for
 * later calls.
 */
#include "game/battle/assembly/CoverLogger.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/helpers/paths/ConfigHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace Halberd {

namespace {

/// The name of the agent's scene object, or empty.
std::string BodyName(const Quillon::Agent& agent)
{
    // HasBody has to come first, since a bodiless agent has no actor to follow to a scene object.
    return agent.HasBody() ? agent.actor->sceneObject->Name() : std::string();
}

std::string Lines(const std::vector<std::string>& lines)
{
    // The last line gets its line break too, and an empty list gives an empty text.
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace

CoverLogger::Logs& CoverLogger::State()
{
    // All the static methods share this one object, so lines logged from anywhere end up in the
    // same Print.
    return Global<Logs>();
}

std::string CoverLogger::FramePrefix()
{
    // Padding with zeros keeps lines sortable as text: frame 421 becomes "00000421". A count of
    // more than eight digits is written in full.
    return fmt::format("{:08}", Time::FrameCount());
}

void CoverLogger::LogCover(uint32_t smartObjectId, const std::string& coverName, std::string_view message)
{
    Logs& logs = State();
    // The latest name wins. Lines are keyed by id, so a cover that is renamed keeps its earlier
    // lines and its file takes the new name.
    logs.coverIdToCoverName.Set(smartObjectId, coverName);
    logs.coverLogs.GetOrAdd(smartObjectId).push_back(fmt::format("{}\t{}\t:{}", FramePrefix(), coverName, message));
}

void CoverLogger::LogCover(const CoverSmartObjectComponent& cover, std::string_view message)
{
    const Ref<Quillon::SmartObject> spot = cover.smartObject();
    // A cover whose smart object is gone is logged under id 0, which all such covers share.
    LogCover(spot ? spot->id : 0, cover.ToString(), message);
}

void CoverLogger::LogCover(const OutOfCoverSmartObjectComponent& cover, std::string_view message)
{
    const Ref<Quillon::SmartObject> spot = cover.smartObject();
    LogCover(spot ? spot->id : 0, cover.ToString(), message);
}

void CoverLogger::LogDeployCoverConditional(std::string_view message)
{
    State().deployCoverLogs.push_back(fmt::format("{} \t{}", FramePrefix(), message));
}

void CoverLogger::LogAgentConditional(const Quillon::Agent& agent, std::string_view message)
{
    Logs& logs = State();
    // The body's name goes into the file name, while the line itself carries the agent's own name.
    // A bodiless agent with id 12 therefore ends up in "_12.log".
    logs.agentIdToAgentName.Set(agent.id, BodyName(agent));
    logs.agentLogs.GetOrAdd(agent.id).push_back(
        fmt::format("{} \t{}\t:{}", FramePrefix(), CleanAgentName(agent), message));
}

void CoverLogger::LogInitAlive(const Quillon::Agent& agent, std::string_view message)
{
    State().alivesLogs.push_back(fmt::format("{} \t{}\t:{}", FramePrefix(), CleanAgentName(agent), message));
}

void CoverLogger::LogLookAtConditional(const Quillon::Agent& agent, std::string_view log)
{
    // No name is recorded here. Unless LogAgentConditional has also seen the agent, Print falls
    // back on "Agent", as in "Agent_7_lookat.log".
    State().agentLookAtLogs.GetOrAdd(agent.id).push_back(fmt::format("{} \t{}", FramePrefix(), log));
}

bool CoverLogger::IsWatched(const Quillon::Agent& agent)
{
    // Part of the name is enough, and case does not matter because the name is lowered to match
    // the constant. A bodiless agent has an empty name and never matches.
    return Unicode::ToLower(BodyName(agent)).find(WATCHED_SOLDIER) != std::string::npos;
}

void CoverLogger::LogLookAtConditional(const Quillon::Agent& agent, const Quillon::Agent& target)
{
    if (IsWatched(agent)) {
        LogLookAtConditional(agent, "look at " + CleanAgentName(target));
    }
}

void CoverLogger::LogLookAtConditional(const Quillon::Agent& agent, Vector3 target)
{
    if (IsWatched(agent)) {
        LogLookAtConditional(agent, fmt::format("look at ({}, {}, {})", target.x, target.y, target.z));
    }
}

std::string CoverLogger::Print()
{
    Logs& logs = State();
    const std::string folder = ConfigHelper::PersistantDataPath() + FOLDER;
    // Names come from scene objects, so a "/" in one must not reach another folder.
    const auto file = [&folder](std::string name) {
        std::ranges::replace(name, '/', '_');
        return folder + name;
    };
    for (auto& [coverId, lines] : logs.coverLogs) {
        Files::Write(file(logs.coverIdToCoverName.GetOr(coverId, std::to_string(coverId)) + ".log"), Lines(lines));
        // Only the lines go. The id stays in the map, so the next Print writes this file again.
        lines.clear();
    }
    for (auto& [agentId, lines] : logs.agentLogs) {
        Files::Write(file(fmt::format("{}_{}.log", logs.agentIdToAgentName.GetOr(agentId, ""), agentId)), Lines(lines));
        lines.clear();
    }
    Files::Write(file("deploycover.log"), Lines(logs.deployCoverLogs));
    logs.deployCoverLogs.clear();
    Files::Write(file("alives.log"), Lines(logs.alivesLogs));
    logs.alivesLogs.clear();
    for (auto& [agentId, lines] : logs.agentLookAtLogs) {
        // The same time of writing is put before and after the look-at lines.
        const std::string now = Time::LocalNow().ToText();
        lines.insert(lines.begin(), now);
        lines.push_back(now);
        const std::string name = logs.agentIdToAgentName.GetOr(agentId, "Agent");
        Files::Write(file(fmt::format("{}_{}_lookat.log", name, agentId)), Lines(lines));
        lines.clear();
    }
    Console::Log("printed");
    return folder;
}

std::string CoverLogger::CleanAgentName(const Quillon::Agent& agent)
{
    return agent.Name();
}

std::string CoverLogger::CleanSmartObject(const Quillon::SmartObject* smartObject)
{
    if (!smartObject) {
        return "null_smartobject";
    }
    if (!smartObject->actor) {
        return "smartobject_without_gameobject";
    }
    return CleanName(smartObject->actor->Name());
}

std::string CoverLogger::CleanName(std::string name)
{
    // For example, "Crate (3)" loses its space, then "(" becomes "_" and ")" goes, which leaves
    // "Crate_3".
    std::erase(name, ' ');
    std::ranges::replace(name, '(', '_');
    std::erase(name, ')');
    return name;
}

} // namespace Halberd
