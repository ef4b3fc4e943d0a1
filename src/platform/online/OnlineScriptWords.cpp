/*
 * Gives scripts the condition "sent", answered from the events that LocalOnlineServices remembers
 * as sent. WasSent takes the line's words in order, an optional "once", the name, then an optional
 * "with" and its key and value, and tests each event with Matches.
 */
#include "platform/online/OnlineScriptWords.h"

#include "base/Error.h"
#include "base/json/Json.h"
#include "base/object/Global.h"
#include "engine/automation/ScriptVocabulary.h"
#include "platform/online/LocalOnlineServices.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// A text as it stands, anything else as JSON writes it.
std::string ValueText(const Json& value)
{
    return value.IsText() ? value.AsText() : value.ToText();
}

bool Matches(const SentEvent& event, const std::string& name,
             const std::optional<std::pair<std::string, std::string>>& member)
{
    if (event.name != name) {
        return false;
    }
    if (!member) {
        return true;
    }
    const Json data = Json::Parse(event.customDataJson);
    const Json* value = data.Find(member->first);
    // Both sides are compared as text, so the word 1 matches the number 1 and the text "1" alike.
    return value && ValueText(*value) == member->second;
}

Finding WasSent(ScriptLine& line)
{
    const bool isOnce = line.TryTake("once");
    const std::string name = line.Take();
    std::optional<std::pair<std::string, std::string>> member;
    if (line.TryTake("with")) {
        // The key is taken in a statement of its own, since C++ does not fix the order in which a
        // call's arguments are evaluated.
        std::string key = line.Take();
        member.emplace(std::move(key), line.Take());
    }
    auto* services = dynamic_cast<LocalOnlineServices*>(FindGlobal<OnlineServices>());
    if (!services) {
        throw InvalidOperationError("The desktop's online services are not installed");
    }
    int count = 0;
    int matching = 0;
    for (const SentEvent& event : services->SentEvents()) {
        count += event.name == name ? 1 : 0;
        matching += Matches(event, name, member) ? 1 : 0;
    }
    // With "open" sent twice, once with id 1 and once with id 2, asking for "once" with id 1
    // holds: the count is 2, but one matches.
    const bool holds = isOnce ? matching == 1 : matching > 0;
    return {holds, fmt::format("{} \"{}\" sent, {} of them alike", count, name, matching)};
}

} // namespace

void AddOnlineScriptWords()
{
    Global<ScriptVocabulary>().conditions.Add("sent", WasSent);
}

} // namespace Engine
