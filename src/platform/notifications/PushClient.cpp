/*
 * Moves a conversation with the push service forward from the frame loop, one request at a time.
 * Update picks the next request from the state: the status check first, then waiting topics, the
 * registration or a poll. The answer goes to the handler given to Send, which either records the
 * progress and resets the wait, or calls BackOff to set the earliest time of the next try.
 * FetchToken and Subscribe send nothing themselves; they leave a wish that a later Update acts on.
 */
#include "platform/notifications/PushClient.h"

#include "base/log/Console.h"
#include "base/tasks/Scheduler.h"
#include "base/text/Encodings.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float MAX_BACK_OFF_SECONDS = 60;

/// Real seconds between two polls on the virtual clock, where the service answers at once.
constexpr double LOCK_STEP_POLL_SECONDS = 1;

/// Beyond the hold, for the answer to come back.
constexpr float ANSWER_SECONDS = 5;

bool IsLockStep()
{
    return Global<Scheduler>().isLockStep;
}

// A missing key and a value that is not text both give the empty text. TextOrNone keeps the two
// apart from a text that is there but empty.
std::string TextOr(const Json& object, std::string_view key)
{
    const Json* value = object.Find(key);
    return value && value->IsText() ? value->AsText() : std::string();
}

std::optional<std::string> TextOrNone(const Json& object, std::string_view key)
{
    const Json* value = object.Find(key);
    return value && value->IsText() ? std::optional(value->AsText()) : std::nullopt;
}

/// The answer's JSON, or null when it is none.
Json ParseBody(const std::string& body)
{
    try {
        return Json::Parse(body);
    } catch (const FormatError&) {
        return {};
    }
}

/// A list of entries, each numbered by its "seq".
bool IsMessageList(const Json& messages)
{
    if (!messages.IsArray()) {
        return false;
    }
    // The type is checked along with the presence, as OnMessages reads every "seq" as an integer
    // without a further test.
    return std::ranges::all_of(messages.AsArray(), [](const Json& entry) {
        const Json* sequence = entry.Find("seq");
        return sequence && sequence->IsInt64();
    });
}

PushMessage ReadMessage(const Json& entry)
{
    PushMessage message;
    if (const Json* data = entry.Find("data"); data && data->IsObject()) {
        for (const auto& [key, value] : data->AsObject()) {
            // Values that are not text are kept as their JSON text, so a listener finds text under
            // each key.
            message.data.Set(key, value.IsText() ? value.AsText() : value.ToText());
        }
    }
    if (const Json* shown = entry.Find("notification"); shown && shown->IsObject()) {
        message.notification = PushMessage::Shown{
            .title = TextOrNone(*shown, "title"),
            .body = TextOrNone(*shown, "body"),
            .sound = TextOrNone(*shown, "sound"),
            .icon = TextOrNone(*shown, "icon"),
        };
    }
    const Json* opened = entry.Find("opened");
    // Only a JSON true counts; a missing "opened", or one of another type, leaves the message
    // unopened.
    message.isOpened = opened && opened->IsBool() && opened->AsBool();
    return message;
}

} // namespace

PushClient::PushClient(std::string serviceUrl, std::string installation)
    : _serviceUrl(std::move(serviceUrl)), _installation(std::move(installation))
{
    // Without a service Update is never hooked into the frames: no token arrives, and topics only
    // gather in the list.
    if (!_serviceUrl.empty()) {
        Global<FrameLoop>().Add(FramePhase::INPUT, {this, &PushClient::Update});
    }
}

PushClient::~PushClient()
{
    // The request's completion handler calls back into this object, so a request still under way
    // is aborted before the object goes.
    if (_underWay) {
        _underWay->Abort();
    }
}

void PushClient::Subscribe(const std::string& topic, bool isSubscribed)
{
    _pendingTopics.emplace_back(topic, isSubscribed);
}

void PushClient::Update()
{
    // A request under way blocks the next one, a refusal by the service ends all asking, and
    // _nextTry holds back the tries after a failure.
    if (_underWay || _isUnavailable || Time::RealTime() < _nextTry) {
        return;
    }
    if (!_isAvailable) {
        // Topics come before the poll, since a held poll would delay them by up to 20 seconds.
        // They need a token: without one the choice falls through to Register, and if FetchToken
        // was never called, nothing is sent after the status check.
        CheckStatus();
    } else if (!_pendingTopics.empty() && _token) {
        SendTopics();
    } else if (_isTokenWanted && !_token) {
        Register();
    } else if (_token) {
        Poll();
    }
}

void PushClient::Send(Ref<WebRequest> request, void (PushClient::*onAnswer)(const HttpResponse&))
{
    request->completed.Add({this, [this, onAnswer](WebRequest& done) {
                                // Cleared before the handler runs, so the client already counts as
                                // free while listeners hear of a token or a message.
                                _underWay = nullptr;
                                (this->*onAnswer)(done.Response());
                            }});
    // Set before Send, so that an answer raised from within Send would still leave the field null
    // afterwards.
    _underWay = request;
    request->Send();
}

void PushClient::CheckStatus()
{
    auto request = New<WebRequest>(HttpMethod::GET, _serviceUrl + "status");
    request->message.timeouts.total = ANSWER_SECONDS;
    Send(request, &PushClient::OnStatus);
}

void PushClient::Register()
{
    auto request = New<WebRequest>(HttpMethod::POST, _serviceUrl + "register");
    request->message.headers.push_back({"Content-Type", "application/json"});
    request->message.body = Json(Json::Members{{"installation", _installation}}).ToText();
    request->message.timeouts.total = ANSWER_SECONDS;
    Send(request, &PushClient::OnRegistered);
}

void PushClient::SendTopics()
{
    // The entry stays at the front until OnTopic hears of success. A failed change is therefore
    // sent again, and changes reach the service in the order they were asked for.
    const auto& [topic, isSubscribed] = _pendingTopics.front();
    auto request = New<WebRequest>(HttpMethod::POST, _serviceUrl + "topics");
    request->message.headers.push_back({"Content-Type", "application/json"});
    request->message.body =
        Json(Json::Members{{"token", *_token}, {"topic", topic}, {"subscribe", isSubscribed}}).ToText();
    request->message.timeouts.total = ANSWER_SECONDS;
    Send(request, &PushClient::OnTopic);
}

void PushClient::Poll()
{
    // The request's own limit must outlast the hold: 20 + 5 = 25 seconds normally, and 0 + 5 = 5
    // in lock step.
    const int hold = IsLockStep() ? 0 : POLL_HOLD_SECONDS;
    const std::string url = fmt::format("{}messages?token={}&after={}&wait={}", _serviceUrl,
                                        PercentEncoding::Encode(*_token), _lastSequence, hold);
    auto request = New<WebRequest>(HttpMethod::GET, url);
    request->message.timeouts.total = static_cast<float>(hold) + ANSWER_SECONDS;
    Send(request, &PushClient::OnMessages);
}

void PushClient::OnStatus(const HttpResponse& response)
{
    if (!response.IsSuccess()) {
        BackOff("reach the push service", response);
        return;
    }
    // Unlike a failed request, which is tried again, a successful answer with any status but
    // "available" is final for the run. An object without a "status" text counts as such.
    const std::string status = TextOr(ParseBody(response.body), "status");
    if (status != "available") {
        // The service is there and says it will not serve: as on a phone, nothing asks again in this run.
        _isUnavailable = true;
        Console::Error(fmt::format("The push service's dependencies cannot be resolved: {}", status));
        return;
    }
    _isAvailable = true;
    _backOff = 1;
}

void PushClient::OnRegistered(const HttpResponse& response)
{
    if (!response.IsSuccess()) {
        BackOff("register for push messages", response);
        return;
    }
    const std::string token = TextOr(ParseBody(response.body), "token");
    if (token.empty()) {
        BackOff("register for push messages", "an answer without a token");
        return;
    }
    _backOff = 1;
    // Stored before the event is raised, so a listener that reads Token() already finds it.
    _token = token;
    tokenReceived.Raise(*_token);
}

void PushClient::OnTopic(const HttpResponse& response)
{
    if (!response.IsSuccess()) {
        BackOff("change a topic of push messages", response);
        return;
    }
    _backOff = 1;
    // The front is still the entry that was sent, as Subscribe only appends and no second request
    // runs meanwhile.
    _pendingTopics.erase(_pendingTopics.begin());
}

void PushClient::OnMessages(const HttpResponse& response)
{
    if (!response.IsSuccess()) {
        BackOff("poll for push messages", response);
        return;
    }
    const Json messages = ParseBody(response.body);
    // The whole list is checked before the first message is raised. One bad entry rejects the
    // answer, _lastSequence stays, and the next poll asks for the same messages again.
    if (!IsMessageList(messages)) {
        BackOff("poll for push messages", "an answer that is no list of messages");
        return;
    }
    _backOff = 1;
    // With a hold of 0 the answer comes at once, and without this pause a new poll would follow
    // each answer straight away.
    if (IsLockStep()) {
        _nextTry = Time::RealTime() + LOCK_STEP_POLL_SECONDS;
    }
    for (const Json& entry : messages.AsArray()) {
        // Raised before the listeners hear the message, and never lowered, even if the list is out
        // of order: after 7 and then 5 the next poll asks for what follows 7.
        _lastSequence = std::max(_lastSequence, entry.At("seq").AsInt64());
        messageReceived.Raise(ReadMessage(entry));
    }
}

void PushClient::BackOff(std::string_view what, const HttpResponse& response)
{
    BackOff(what, response.outcome == HttpOutcome::FINISHED ? fmt::format("status {}", response.status)
                                                            : EnumName(response.outcome));
}

void PushClient::BackOff(std::string_view what, std::string_view reason)
{
    // A service that cannot be reached is the network's trouble, not the game's: it is worth a warning only.
    Console::Warning(fmt::format("Could not {} ({}); trying again in {} s", what, reason, _backOff));
    // The wait is used before it is doubled, so failures in a row wait 1, 2, 4, 8, 16, 32 and then
    // 60 seconds each. A success sets it back to 1.
    _nextTry = Time::RealTime() + _backOff;
    _backOff = std::min(_backOff * 2, MAX_BACK_OFF_SECONDS);
}

} // namespace Engine
