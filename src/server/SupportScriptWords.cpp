/*
 * Checks a script's claim that a ticket with a given subject was filed, by comparing the subject
 * with those of the embedded server's tickets.
 */
#include "server/SupportScriptWords.h"

#include "base/object/Global.h"
#include "engine/automation/ScriptVocabulary.h"
#include "server/EmbeddedServer.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameServer {

Finding SupportReceived(ScriptLine& line)
{
    line.Require("got");
    line.Require("a");
    line.Require("ticket");
    const std::string subject = line.Take();
    std::vector<std::string> subjects;
    for (const SupportRoutes::Ticket& ticket : Global<EmbeddedServer>().Server().Support().Tickets()) {
        subjects.push_back(fmt::format("\"{}\"", ticket.subject));
    }
    // The collected subjects already carry quotes for the report, so the sought one is quoted too
    // before the exact comparison.
    const bool isFiled = std::ranges::find(subjects, fmt::format("\"{}\"", subject)) != subjects.end();
    const std::string report =
        subjects.empty() ? "no ticket was filed" : fmt::format("the tickets were {}", fmt::join(subjects, ", "));
    return {isFiled, report};
}

} // namespace GameServer
