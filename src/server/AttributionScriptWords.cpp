#include "server/AttributionScriptWords.h"

#include "base/object/Global.h"
#include "engine/automation/ScriptVocabulary.h"
#include "server/EmbeddedServer.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameServer {
namespace {

/// What the SDKs are given when no analytics profile can be had.
constexpr std::string_view NO_PROFILE = "N/A";

std::vector<AttributionRoutes::Call> Calls()
{
    return Global<EmbeddedServer>().Server().Attribution().Calls();
}

std::string Describe(const std::vector<std::string>& names)
{
    return names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, ", "));
}

Finding WasCalled(ScriptLine& line)
{
    const std::string op = line.Take();
    std::vector<std::string> ops;
    for (const AttributionRoutes::Call& call : Calls()) {
        ops.push_back(call.op);
    }
    return {std::ranges::find(ops, op) != ops.end(), "the calls were " + Describe(ops)};
}

Finding LastStop(ScriptLine& line)
{
    const bool wanted = line.Take() == "true";
    std::optional<bool> last;
    for (const AttributionRoutes::Call& call : Calls()) {
        if (call.op == "stop") {
            last = call.args.At("isStopped").AsBool();
        }
    }
    const std::string report = last ? fmt::format("the last stop was {}", *last) : "it was never stopped";
    return {last == wanted, report};
}

Finding HasCustomerId(ScriptLine& line)
{
    line.Require("customer");
    line.Require("id");
    for (const AttributionRoutes::Call& call : Calls()) {
        if (call.op == "setCustomerUserId") {
            const std::string& id = call.args.At("userId").AsText();
            if (!id.empty() && id != NO_PROFILE) {
                return {true, "the customer id is " + id};
            }
        }
    }
    return {false, "no customer id that names a player was given"};
}

/// "attribution got "af_purchase" with "af_currency" "EUR"": an event of that name came with that value.
Finding HasEventWithValue(const std::string& name, ScriptLine& line)
{
    const std::string key = line.Take();
    const std::string wanted = line.Take();
    std::vector<std::string> values;
    for (const AttributionRoutes::Call& call : Calls()) {
        if (call.op != "sendEvent" || call.args.At("name").AsText() != name) {
            continue;
        }
        const Json* value = call.args.At("values").Find(key);
        values.push_back(value && value->IsText() ? value->AsText() : "nothing");
        if (values.back() == wanted) {
            return {true, "it came with " + wanted};
        }
    }
    return {false, fmt::format("{} came with {} as {}", name, key, Describe(values))};
}

} // namespace

Finding AttributionReceived(ScriptLine& line)
{
    line.Require("got");
    if (line.TryTake("call")) {
        return WasCalled(line);
    }
    if (line.TryTake("stop")) {
        return LastStop(line);
    }
    if (line.TryTake("a")) {
        return HasCustomerId(line);
    }
    const std::string name = line.Take();
    if (line.TryTake("with")) {
        return HasEventWithValue(name, line);
    }
    const std::vector<std::string> names = Global<EmbeddedServer>().Server().Attribution().EventNames();
    const auto count = std::ranges::count(names, name);
    const std::string report = "the events were " + Describe(names);
    if (line.IsAtEnd()) {
        return {count > 0, report};
    }
    const auto wanted = static_cast<long>(line.TakeNumber());
    line.Require("times");
    return {count == wanted, report};
}

} // namespace GameServer
