/*
 * Takes SDK calls posted as JSON, stores them within limits and answers by the call's `op`. Post
 * parses a call before it takes the lock; Keep then makes room and appends it. `_kept` counts what
 * `_calls` holds, so the two must change together, which is why removals go through Forget.
 */
#include "server/routes/AttributionRoutes.h"

#include "server/Refusals.h"
#include "server/http/JsonBody.h"
#include "server/http/Responses.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr std::string_view DEVELOPER_KEY = "developerKey";

} // namespace

HttpResponse AttributionRoutes::Post(const HttpMessage& request)
{
    // Cuts the prefix off by its length without comparing it, so the URL must already begin with
    // PREFIX.
    if (request.method != HttpMethod::POST || request.url.substr(PREFIX.size()) != "calls") {
        throw RequestError(HttpCodes::NOT_FOUND, "The attribution service has no such address");
    }
    RequireBodyAtMost(request, MOST_CALL_BYTES, "The call is larger than an SDK's");
    const Json body = ParseJsonBody(request);
    Call call{.installation = RequiredText(body, "installation"), .op = RequiredText(body, "op")};
    if (const Json* args = body.Find("args"); args && args->IsObject()) {
        call.args = *args;
        if (call.args.Contains(DEVELOPER_KEY)) {
            call.args.Set(std::string(DEVELOPER_KEY), "(kept back)");
        }
    }
    // Copied because the call is moved away below, while its op still decides the answer.
    const std::string op = call.op;
    size_t number = 0;
    {
        const std::scoped_lock lock(_mutex);
        Keep(std::move(call));
        // Counted under the lock so that no two calls share a number. Calls of every op count: a
        // link asked for after one "start" ends in 2.
        number = ++_callCount;
    }
    if (op == "start") {
        return JsonResponse(Json::Members{
            {"af_status", "Organic"}, {"media_source", "organic"}, {"orig_cost", "0.0"}, {"cost_cents_USD", "0"}});
    }
    if (op == "generateInviteLink") {
        return JsonResponse(Json::Members{{"link", fmt::format("https://invite.example/{}", number)}});
    }
    return JsonResponse(Json::Members());
}

/// An installation that keeps as many calls as any other forgets its own oldest for a new one: the calls of one that
/// sends a few outlast a flood.
void AttributionRoutes::Keep(Call call)
{
    const std::string installation = call.installation;
    const auto oldestOf = [&](const std::string& of) { return std::ranges::find(_calls, of, &Call::installation); };
    // At 500 calls the installation's own oldest goes first, which leaves 499 and room for this
    // one before the total is looked at.
    if (_kept.Check(installation, 1) == Quota::Verdict::TOO_MUCH_OF_ONE) {
        Forget(oldestOf(installation));
    }
    const Quota::Verdict verdict =
        _kept.MakeRoom(installation, 1, [&](Quota::Verdict, const std::string& largest) { Forget(oldestOf(largest)); });
    // No larger installation could give way. One without calls of its own takes the place of the
    // oldest of all.
    if (verdict == Quota::Verdict::TOO_MUCH_IN_ALL) {
        const auto own = oldestOf(installation);
        Forget(own == _calls.end() ? _calls.begin() : own);
    }
    _kept.Take(installation, 1);
    _calls.push_back(std::move(call));
}

void AttributionRoutes::Forget(std::vector<Call>::iterator call)
{
    // Must come before the erase, which invalidates the iterator.
    _kept.Release(call->installation, 1);
    _calls.erase(call);
}

std::vector<AttributionRoutes::Call> AttributionRoutes::Calls() const
{
    const std::scoped_lock lock(_mutex);
    return _calls;
}

std::vector<std::string> AttributionRoutes::EventNames() const
{
    std::vector<std::string> names;
    // Calls takes the lock itself, and a std::mutex cannot be locked twice by one thread, so it
    // must not be held here.
    for (const Call& call : Calls()) {
        if (call.op == "sendEvent") {
            names.push_back(call.args.At("name").AsText());
        }
    }
    return names;
}

} // namespace GameServer
