#include "server/routes/AttributionRoutes.h"

#include "server/Refusals.h"
#include "server/http/Responses.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr std::string_view DEVELOPER_KEY = "developerKey";

const std::string& TextOf(const Json& body, std::string_view key)
{
    const Json* value = body.Find(key);
    if (!value || !value->IsText() || value->AsText().empty()) {
        throw RequestError(BAD_REQUEST, "The call has no " + std::string(key));
    }
    return value->AsText();
}

} // namespace

HttpResponse AttributionRoutes::Post(const HttpMessage& request)
{
    if (request.method != HttpMethod::POST || request.url.substr(PREFIX.size()) != "calls") {
        throw RequestError(HttpCodes::NOT_FOUND, "The attribution service has no such address");
    }
    Json body;
    try {
        body = Json::Parse(request.body);
    } catch (const FormatError&) {
        throw RequestError(BAD_REQUEST, "The call is not JSON");
    }
    Call call{.installation = TextOf(body, "installation"), .op = TextOf(body, "op")};
    if (const Json* args = body.Find("args"); args && args->IsObject()) {
        call.args = *args;
        if (call.args.Contains(DEVELOPER_KEY)) {
            call.args.Set(std::string(DEVELOPER_KEY), "(kept back)");
        }
    }
    const std::string op = call.op;
    size_t number = 0;
    {
        const std::scoped_lock lock(_mutex);
        _calls.push_back(std::move(call));
        number = _calls.size();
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

std::vector<AttributionRoutes::Call> AttributionRoutes::Calls() const
{
    const std::scoped_lock lock(_mutex);
    return _calls;
}

std::vector<std::string> AttributionRoutes::EventNames() const
{
    std::vector<std::string> names;
    for (const Call& call : Calls()) {
        if (call.op == "sendEvent") {
            names.push_back(call.args.At("name").AsText());
        }
    }
    return names;
}

} // namespace GameServer
