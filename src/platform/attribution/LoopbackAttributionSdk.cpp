/*
 * Turns SDK calls into JSON records and posts them to the attribution service. Calls that depend
 * on the SDK's state check _isInitialized or _isStopped first, then meet in Send, which adds the
 * installation's name to the operation and its arguments. Init has to come before Start, Stop,
 * events and invite links, which are otherwise dropped with a warning; a customer's id is held
 * until then instead. Answers arrive through the request's completed event, where a failure is
 * logged before the call's own handler runs.
 */
#include "platform/attribution/LoopbackAttributionSdk.h"

#include "base/log/Console.h"
#include "engine/web/WebRequest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Real seconds. A lost record is not sent again: the service counts what arrives.
constexpr float ANSWER_SECONDS = 5;

std::string DescribeFailure(const HttpResponse& response)
{
    // The status is used only for a finished exchange, so a finished 503 reads "status 503" and
    // another outcome gives its own name.
    return response.outcome == HttpOutcome::FINISHED ? fmt::format("status {}", response.status)
                                                     : EnumName(response.outcome);
}

void WarnOfFailure(const HttpResponse& response)
{
    if (!response.IsSuccess()) {
        Console::Warning(fmt::format("The attribution service did not take a call ({})", DescribeFailure(response)));
    }
}

/// The "link" of the service's answer, or none.
std::optional<std::string> InviteLinkOf(const HttpResponse& response)
{
    if (!response.IsSuccess()) {
        return std::nullopt;
    }
    try {
        const Json answer = Json::Parse(response.body);
        // Valid JSON may still be an array or a number, so the type is checked before the lookup.
        const Json* link = answer.IsObject() ? answer.Find("link") : nullptr;
        return link && link->IsText() ? std::optional(link->AsText()) : std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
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

void LoopbackAttributionSdk::SetIsDebug(bool isDebug)
{
    Send("setIsDebug", Json::Members{{"isDebug", isDebug}});
}

void LoopbackAttributionSdk::Init(const std::string& developerKey, const std::string& appId)
{
    Init(developerKey, appId, {});
}

void LoopbackAttributionSdk::Init(const std::string& developerKey, const std::string& appId, Callbacks callbacks)
{
    // Set before the held id is passed on below, or SetCustomerUserId would store it again instead
    // of sending it.
    _isInitialized = true;
    _callbacks = std::move(callbacks);
    Send("init", Json::Members{{"developerKey", developerKey}, {"appId", appId}});
    // The exchange empties the held id, so a second Init does not send it again.
    if (_earlyCustomerUserId) {
        SetCustomerUserId(*std::exchange(_earlyCustomerUserId, std::nullopt));
    }
}

void LoopbackAttributionSdk::Start()
{
    if (IsReady("start")) {
        Send("start", Json::Members(), [this](const HttpResponse& response) { OnStarted(response); });
    }
}

void LoopbackAttributionSdk::OnStarted(const HttpResponse& response)
{
    if (response.IsSuccess()) {
        _callbacks.onConversionDataSuccess(response.body);
    } else {
        _callbacks.onConversionDataFail(DescribeFailure(response));
    }
}

void LoopbackAttributionSdk::Stop(bool isStopped)
{
    if (!IsReady("stop")) {
        return;
    }
    // Send does not look at this flag, so the record of the stop itself still goes out.
    _isStopped = isStopped;
    Send("stop", Json::Members{{"isStopped", isStopped}});
}

/// One given before the initialisation goes with it, as the SDK takes it then.
void LoopbackAttributionSdk::SetCustomerUserId(const std::string& userId)
{
    if (!_isInitialized) {
        _earlyCustomerUserId = userId;
        return;
    }
    if (!_isStopped) {
        Send("setCustomerUserId", Json::Members{{"userId", userId}});
    }
}

void LoopbackAttributionSdk::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values)
{
    // An event is dropped with a warning before the initialisation and silently while stopped;
    // neither is kept for later.
    if (!IsReady("sendEvent") || _isStopped) {
        return;
    }
    Json members = Json::Members();
    for (const auto& [key, value] : values) {
        members.Set(key, value);
    }
    Send("sendEvent", Json::Members{{"name", name}, {"values", std::move(members)}});
}

void LoopbackAttributionSdk::GenerateInviteLink(const OrderedMap<std::string, std::string>& customData,
                                                InviteLinkAnswer answer)
{
    Json data = Json::Members();
    for (const auto& [key, value] : customData) {
        data.Set(key, value);
    }
    // Without an address Send returns before it makes a request, so the caller is answered here or
    // it would never hear back.
    if (!IsReady("generateInviteLink") || _serviceUrl.empty()) {
        answer(false, "The attribution SDK is not initialised");
        return;
    }
    Send("generateInviteLink", Json::Members{{"customData", std::move(data)}}, [answer](const HttpResponse& response) {
        const std::optional<std::string> link = InviteLinkOf(response);
        // A successful answer that holds no link still counts as a failure, for example false with
        // "status 200".
        answer(link.has_value(), link.value_or(DescribeFailure(response)));
    });
}

bool LoopbackAttributionSdk::IsReady(std::string_view operation) const
{
    if (!_isInitialized) {
        Console::Warning(fmt::format("The attribution SDK drops '{}': it is not initialised", operation));
    }
    return _isInitialized;
}

void LoopbackAttributionSdk::Send(std::string_view operation, Json arguments,
                                  std::function<void(const HttpResponse&)> answered)
{
    // `answered` is not called on this path, so a start without an address reports neither success
    // nor failure.
    if (_serviceUrl.empty()) {
        return;
    }
    const auto request = New<WebRequest>(HttpMethod::POST, _serviceUrl + "calls");
    request->message.headers.push_back({"Content-Type", "application/json"});
    request->message.body =
        Json(Json::Members{{"installation", _installation}, {"op", operation}, {"args", std::move(arguments)}})
            .ToText();
    request->message.timeouts.total = ANSWER_SECONDS;
    // Calls that expect no answer leave `answered` empty, and calling an empty std::function
    // throws, hence the test.
    request->completed.Add({this, [answered = std::move(answered)](WebRequest& done) {
                                WarnOfFailure(done.Response());
                                if (answered) {
                                    answered(done.Response());
                                }
                            }});
    request->Send();
}

} // namespace Engine
