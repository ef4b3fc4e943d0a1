#include "platform/attribution/LoopbackAttributionSdk.h"

#include "base/log/Console.h"
#include "engine/web/WebRequest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Real seconds. A lost record is not sent again: the service counts what arrives.
constexpr float ANSWER_SECONDS = 5;

void WarnOfFailure(WebRequest& request)
{
    const HttpResponse& response = request.Response();
    if (response.IsSuccess()) {
        return;
    }
    const std::string reason = response.outcome == HttpOutcome::FINISHED ? fmt::format("status {}", response.status)
                                                                         : EnumName(response.outcome);
    Console::Warning(fmt::format("The attribution service did not take a call ({})", reason));
}

} // namespace

LoopbackAttributionSdk::LoopbackAttributionSdk(std::string serviceUrl, std::string installation)
    : _serviceUrl(std::move(serviceUrl)), _installation(std::move(installation))
{
}

void LoopbackAttributionSdk::SetMinTimeBetweenSessions(int seconds)
{
    Send("setMinTimeBetweenSessions", Json::Members{{"seconds", seconds}});
}

void LoopbackAttributionSdk::Init(const std::string& developerKey, const std::string& appId)
{
    _isInitialized = true;
    Send("init", Json::Members{{"developerKey", developerKey}, {"appId", appId}});
}

void LoopbackAttributionSdk::Start()
{
    if (IsReady("start")) {
        Send("start", Json::Members());
    }
}

void LoopbackAttributionSdk::Stop(bool isStopped)
{
    if (!IsReady("stop")) {
        return;
    }
    _isStopped = isStopped;
    Send("stop", Json::Members{{"isStopped", isStopped}});
}

void LoopbackAttributionSdk::SetCustomerUserId(const std::string& userId)
{
    if (IsReady("setCustomerUserId") && !_isStopped) {
        Send("setCustomerUserId", Json::Members{{"userId", userId}});
    }
}

void LoopbackAttributionSdk::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values)
{
    if (!IsReady("sendEvent") || _isStopped) {
        return;
    }
    Json members = Json::Members();
    for (const auto& [key, value] : values) {
        members.Set(key, value);
    }
    Send("sendEvent", Json::Members{{"name", name}, {"values", std::move(members)}});
}

bool LoopbackAttributionSdk::IsReady(std::string_view operation) const
{
    if (!_isInitialized) {
        Console::Warning(fmt::format("The attribution SDK drops '{}': it is not initialised", operation));
    }
    return _isInitialized;
}

void LoopbackAttributionSdk::Send(std::string_view operation, Json arguments)
{
    if (_serviceUrl.empty()) {
        return;
    }
    const auto request = New<WebRequest>(HttpMethod::POST, _serviceUrl + "calls");
    request->message.headers.push_back({"Content-Type", "application/json"});
    request->message.body =
        Json(Json::Members{{"installation", _installation}, {"op", operation}, {"args", std::move(arguments)}})
            .ToText();
    request->message.timeouts.total = ANSWER_SECONDS;
    request->completed.Add({this, [](WebRequest& done) { WarnOfFailure(done); }});
    request->Send();
}

} // namespace Engine
