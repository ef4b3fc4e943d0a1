#include "server/CollectorScriptWords.h"

#include "base/object/Global.h"
#include "engine/automation/ScriptVocabulary.h"
#include "server/EmbeddedServer.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

/// A text as it stands, anything else as JSON writes it.
std::string ValueText(const Json& value)
{
    return value.IsText() ? value.AsText() : value.ToText();
}

bool Matches(const CollectorRoutes::Event& event, const std::optional<std::pair<std::string, std::string>>& member)
{
    if (!member) {
        return true;
    }
    const Json* value = event.data.Find(member->first);
    return value && ValueText(*value) == member->second;
}

} // namespace

Finding CollectorReceived(ScriptLine& line)
{
    const bool isOnce = line.TryTake("once");
    const std::string name = line.Take();
    std::optional<std::pair<std::string, std::string>> member;
    if (line.TryTake("with")) {
        std::string key = line.Take();
        member.emplace(std::move(key), line.Take());
    }
    int count = 0;
    int matching = 0;
    for (const CollectorRoutes::Event& event : Global<EmbeddedServer>().Server().Collector().Events()) {
        if (event.name == name) {
            ++count;
            matching += Matches(event, member) ? 1 : 0;
        }
    }
    const bool holds = isOnce ? matching == 1 : matching > 0;
    return {holds, fmt::format("the collector has {} \"{}\", {} of them alike", count, name, matching)};
}

} // namespace GameServer
