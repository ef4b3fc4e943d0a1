/*
 * Sends requests to the game server one at a time and turns their answers into merges, signals and
 * callbacks. PushActivity and PullModel queue an exchange, and SendNext signs and sends it. Update
 * polls the current one and hands it to RequestCallback, which judges it through CheckSuccess,
 * merges an accepted answer and lets Finish start the next. Signals and callbacks are not called
 * on the spot but collected in _pendingActions, which Update runs last. Init must come first,
 * because it sets the endpoint and the synchronizer.
 */
#include "game/net/client/NetworkService.h"

#include "base/json/Json.h"
#include "base/json/JsonConversions.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "base/types/JsonWriter.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Application.h"
#include "engine/loop/Time.h"
#include "engine/web/Url.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/net/client/KeptRequests.h"
#include "game/net/deployment/EnvFileLoader.h"
#include "game/net/router/LoggedSecrets.h"
#include "game/net/router/NetworkErrors.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// The same header serves both ways: an answer brings a token in it, and later requests carry that
// token.
constexpr const char* AUTHORIZATION = "Authorization";

// Flattens one level: {"a": 1, "ids": [3, 4], "pos": {"x": 5}} becomes a=1, ids[]=3, ids[]=4 and
// pos[x]=5. An empty list or object adds no field at all.
HttpFields ToForm(const Json::Members& parameters)
{
    HttpFields form;
    for (const auto& [key, value] : parameters) {
        if (value.IsObject()) {
            for (const auto& [entryKey, entry] : value.AsObject()) {
                form.push_back({fmt::format("{}[{}]", key, entryKey), ConvertTo<std::string>(entry)});
            }
        } else if (value.IsArray()) {
            for (const Json& element : value.AsArray()) {
                form.push_back({key + "[]", ConvertTo<std::string>(element)});
            }
        } else {
            form.push_back({key, ConvertTo<std::string>(value)});
        }
    }
    return form;
}

// Builds "name", or "name/identifier" when asked, such as "guild/5". It throws for a model without
// a usable mark, which happens before PullModel has queued anything.
std::string ModelPath(const Object& model, bool useIdentifier)
{
    const SyncModel& mark = ObjectSynchronizer::GetSyncModel(model.GetType());
    if (mark.name.empty()) {
        throw ArgumentError(model.TypeName() + " has no path on the server");
    }
    if (!useIdentifier) {
        return mark.name;
    }

    const FieldInfo* field = model.GetType().FindField(mark.identifier);
    if (!field) {
        throw KeyNotFoundError(fmt::format("{} has no identifier '{}'", model.TypeName(), mark.identifier));
    }
    Json identifier;
    // Going through JSON lets one conversion serve identifiers of different types, such as a
    // number or a text.
    field->View(&model, [&](const void* value) { identifier = JsonWriter().WriteValue(field->Type(), value); });
    return mark.name + "/" + ConvertTo<std::string>(identifier);
}

Ref<WebRequest> CreateRequest(HttpMethod method, std::string_view path)
{
    // The endpoint is read now, so a request that is already queued keeps its address if Init
    // later sets another.
    return New<WebRequest>(method, Url::Resolve(Global<GameServerEndpoint>().environmentUrl, path));
}

/// Null unless the text is a JSON object.
Json ParseBody(std::string_view text)
{
    try {
        Json body = Json::Parse(text, Json::Syntax::LENIENT);
        if (!body.IsObject()) {
            return {};
        }
        return body;
    } catch (const FormatError&) {
        return {};
    }
}

/// Nothing when the member is missing or cannot be read as a T.
template <class T>
std::optional<T> ReadMember(const Json& body, std::string_view name)
{
    // Separates a missing or unreadable member from a real value, so callers can choose their own
    // fallback.
    try {
        return body.Contains(name) ? std::optional(ConvertTo<T>(body.At(name))) : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

void LogOutcome(const WebRequest& request)
{
    const HttpResponse& response = request.Response();
    Console::Error(
        fmt::format("{} resulted in {}. {}", request.message.url, EnumName(response.outcome), response.error));
}

} // namespace

void NetworkService::Init(Ref<Object> initModel, std::string guid)
{
    // Must run first: it fills the global endpoint and _verbose, which the next line passes on.
    InitEnv();
    Init(std::move(initModel), std::move(guid), Global<GameServerEndpoint>(), _verbose, nullptr);
}

void NetworkService::Init(Ref<Object> initModel, std::string guid, GameServerEndpoint endpoint, bool verbose,
                          Ref<ObjectSynchronizer> objectSynchronizer)
{
    _objectSynchronizer = objectSynchronizer ? objectSynchronizer : New<ObjectSynchronizer>();
    _verbose = verbose;
    Global<GameServerEndpoint>() = endpoint;

    const Json::Members parameters = {{"guid", std::move(guid)}, {"target", EnumName(endpoint.platform)}};
    // Kept as a member because ResendKept may have to log in a second time with the same
    // parameters and model.
    _login = {Activity::LOGIN, parameters, std::move(initModel)};
    // A new Init may send the kept activities again, even if an earlier login was left halfway.
    _isLoggingInAgain = false;
    PushActivity(_login, {this, &NetworkService::ConnectCallback});
}

void NetworkService::PushActivity(Activity activity, NetworkCallback callback)
{
    // An activity that comes back from KeptRequests::All has its id already and is not stored
    // twice. Keep must run before the form is built, or the server would not receive the id.
    if (KeptRequests::IsKept(activity.name) && !activity.parameters.Contains(Activity::KEPT_ID)) {
        KeptRequests::Keep(activity);
    }
    // Points into activity.parameters, so the activity must stay unchanged until the id is copied
    // below.
    const Json* keptId = activity.parameters.Find(Activity::KEPT_ID);
    const std::string path = activity.name == Activity::LOGIN ? activity.name : "player/activity/" + activity.name;
    const Ref<WebRequest> request = CreateRequest(HttpMethod::POST, path);
    request->message.form = ToForm(activity.parameters);
    request->message.headers.push_back({"Accept", "application/json"});
    if (_verbose) {
        Console::Log("Send post : " + request->message.url);
    }
    // A callback given as an argument takes the place of the activity's own. An empty keptId tells
    // RequestCallback that there is nothing to forget.
    Enqueue({.request = request,
             .model = activity.model,
             .callback = callback ? callback : activity.callback,
             .keptId = keptId ? ConvertTo<std::string>(*keptId) : std::string()});
}

void NetworkService::PullModel(Ref<Object> model, const Object* parentModel, NetworkCallback callback,
                               bool useIdentifier)
{
    // The parent is always named with its identifier; useIdentifier concerns the model alone. A
    // parent at "guild/5" and a model "member" give "guild/5/member".
    const std::string prefix = parentModel ? ModelPath(*parentModel, true) + "/" : "";
    const Ref<WebRequest> request = CreateRequest(HttpMethod::GET, prefix + ModelPath(*model, useIdentifier));
    if (_verbose) {
        Console::Log("Send get : " + request->message.url);
    }
    Enqueue({request, std::move(model), std::move(callback)});
}

void NetworkService::Resend()
{
    if (!_failedRequest) {
        Console::Warning("TesselNetwork Resend Request is null");
        return;
    }
    // Emptying _failedRequest first means one failure can be resent once. The exchange is still
    // marked as signed, so it goes out with its first token, timestamp and signature.
    Enqueue(*std::exchange(_failedRequest, std::nullopt));
}

void NetworkService::Update()
{
    // During the pause before a resend the request still counts as done from its last attempt.
    // Without the flag, that attempt would be handled again at each Update.
    if (_currentRequest && _currentRequest->request->IsDone() && !_isWaitingToResend) {
        RequestCallback();
    }
    while (!_pendingActions.empty()) {
        // Taken off the queue before it runs, so a listener may push requests or cause further
        // actions; those run in this same loop.
        const Action action = std::move(_pendingActions.front());
        _pendingActions.pop_front();
        Console::Guard("a listener of the game server's client", action);
    }
}

void NetworkService::Destroy()
{
    // Ends a resend that is still waiting in SendAgainAfter.
    StopRoutinesOf(*this);
    connected.Dispose();
    for (auto* signal : {&pullDenied, &activityDenied, &lowConnection, &connectionLost, &connectionBack, &networkError,
                         &customError, &maintenance, &softException}) {
        signal->Dispose();
    }
}

void NetworkService::InitEnv()
{
    const EnvFileLoader::Variables variables = EnvFileLoader::Load(EnvFileLoader::DefaultPath());
    // Request paths are resolved against this address, so a relative one is refused before the
    // global endpoint is changed.
    if (!Url::Parse(variables.At("server")).IsAbsolute()) {
        throw FormatError("The environment file's server is not an absolute address");
    }
    Global<GameServerEndpoint>() = {variables.At("server"), ParseEnum<RuntimePlatform>(variables.At("platform"))};
    _verbose = ConvertTo<bool>(variables.GetOr("debug", "false"));
}

void NetworkService::ConnectCallback(bool success, int code)
{
    // The first successful login sends the kept activities, if there are some, and stays silent;
    // the second finds the flag set, clears it and reports. With nothing kept, the first one
    // reports at once. A failed login leaves the flag alone, so if the second login is resent and
    // succeeds, it reports without another round.
    if (success && !std::exchange(_isLoggingInAgain, false) && ResendKept()) {
        return;
    }
    // Once true it stays true, whatever later logins bring.
    _isInit |= success;
    connected.Execute(success, code);
}

bool NetworkService::ResendKept()
{
    const std::vector<Activity> kept = KeptRequests::All();
    if (kept.empty()) {
        return false;
    }
    Console::Log(fmt::format("Sending again {} activities that the server has not answered", kept.size()));
    for (const Activity& activity : kept) {
        PushActivity(activity, {this, [](bool, int) {}});
    }
    _isLoggingInAgain = true;
    // Queued behind the activities, so its answer is made after the server has dealt with them. If
    // one of them fails, Finish drops this login too, and ConnectCallback reports the failure.
    PushActivity(_login, {this, &NetworkService::ConnectCallback});
    return true;
}

void NetworkService::Enqueue(Exchange exchange)
{
    _requestQueue.push_back(std::move(exchange));
    // _currentRequest stays set until the exchange is settled, retries included, so a new request
    // cannot overtake it.
    if (!_currentRequest) {
        SendNext();
    }
}

void NetworkService::SendNext()
{
    // Cleared even if nothing is waiting, since an empty _currentRequest is how Enqueue knows that
    // the client is idle.
    _currentRequest.reset();
    if (_requestQueue.empty()) {
        return;
    }
    _currentRequest = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    // Signed on sending rather than on queuing, because the answer before it may have brought a
    // new token. The flag keeps a resent exchange from getting these headers and fields twice.
    if (!std::exchange(_currentRequest->isSigned, true)) {
        Sign(_currentRequest->request->message);
    }
    _currentRequest->request->Send();
}

void NetworkService::Sign(HttpMessage& message) const
{
    message.headers.push_back({AUTHORIZATION, _token});
    message.headers.push_back({"Client-Version", Global<Application>().version});
    if (message.method == HttpMethod::POST) {
        message.form.push_back({"timestamp", std::to_string(Time::UtcNow().ToUnixSeconds())});
        // Computed over the encoded form in its present order, with the timestamp in it. A field
        // added or moved after this line would no longer match the signature. A GET has no form
        // and goes out with the token and version alone.
        const std::string hash = Crypto::HmacSha256(Global<DeploymentSettings>().signingKey, EncodeForm(message.form));
        message.headers.push_back({"Signature", Base64::Encode(hash)});
    }
}

void NetworkService::RequestCallback()
{
    // A copy, because Finish replaces _currentRequest; its reference to the request also keeps the
    // response alive.
    const Exchange exchange = *_currentRequest;
    const HttpResponse& response = exchange.request->Response();
    // Taken before the verdict, so even a refused request can renew the token for the next one.
    if (const std::string* token = FindHeader(response.headers, AUTHORIZATION)) {
        _token = *token;
    }

    // A server that answered has the activity, or has refused it: either way, sending it again would change nothing.
    if (!exchange.keptId.empty() && response.outcome == HttpOutcome::FINISHED &&
        response.status != HttpCodes::MAINTENANCE) {
        // Not reached for a maintenance answer or when no answer came; those activities stay
        // stored and are sent again after a later login.
        KeptRequests::Forget(exchange.keptId);
    }

    ResponseInfo info = ResponseInfo::FromExchange(exchange.request->message, response);
    Json body = response.outcome == HttpOutcome::FINISHED ? ParseBody(response.body) : Json();
    const Verdict verdict = CheckSuccess(info, body);
    // The same request is under way again, so it gets no callback yet and the queue does not
    // advance.
    if (verdict == Verdict::RESENT) {
        return;
    }
    if (verdict == Verdict::SUCCESS && exchange.model) {
        // Merged before the callback is even queued, so the callback finds the model up to date.
        // The guard lets Finish run if the merge throws, or the queue would stop here.
        Console::Guard("the merge of an answer",
                       [&] { _objectSynchronizer->SyncAnswer(*exchange.model, std::move(body)); });
    }
    // The code can be set on a success as well, by a soft exception.
    Finish(verdict == Verdict::SUCCESS, info.codeError);
}

void NetworkService::Finish(bool success, int code)
{
    PostCallback(*_currentRequest, success, code);
    if (!success) {
        // The waiting requests may build on the one that failed, so they fail with it.
        _failedRequest = _currentRequest;
        // The queue is emptied before its callbacks are posted. The dropped exchanges are not
        // stored for Resend, which repeats just the one that failed.
        for (const Exchange& dropped : std::exchange(_requestQueue, {})) {
            PostCallback(dropped, false, NO_CODE);
        }
    }
    SendNext();
}

NetworkService::Verdict NetworkService::CheckSuccess(ResponseInfo& info, const Json& body)
{
    const WebRequest& request = *_currentRequest->request;
    const HttpResponse& response = request.Response();
    if (_verbose && response.status != 0) {
        Console::Log(
            fmt::format("Request {} status {}\n{}", info.action, response.status, LoggedSecrets::Mask(response.body)));
    }

    switch (response.outcome) {
    case HttpOutcome::FINISHED:
        // Any finished exchange ends a run of retries, even one that the server refused.
        if (std::exchange(_retryCounter, 0) > 0) {
            // The resend was answered: whoever showed the low connection may take it away.
            ResponseInfo back = info;
            Announce(back, ResponseResult::SUCCESS, &NetworkService::connectionBack);
        }
        return CheckAnswer(info, body);
    case HttpOutcome::NO_ANSWER:
        Console::Log(fmt::format("Request {} : no connection", info.action));
        // Waits DELAY_RETRY before the resend; a connection that timed out is tried again without
        // a pause.
        if (RetrySend(info, DELAY_RETRY)) {
            return Verdict::RESENT;
        }
        return Fail(info, ResponseResult::NO_CONNECTION, &NetworkService::connectionLost);
    case HttpOutcome::CONNECTION_TIMED_OUT:
        Console::Error(info.action + " resulted in connection time out");
        LogOutcome(request);
        if (RetrySend(info, 0)) {
            return Verdict::RESENT;
        }
        return Fail(info, ResponseResult::CONNECTION_LOST, &NetworkService::connectionLost);
    case HttpOutcome::TIMED_OUT:
        LogOutcome(request);
        // Not resent, unlike the two cases above: the first such timeout fails the request.
        return Fail(info, ResponseResult::NETWORK_ERROR, &NetworkService::networkError);
    case HttpOutcome::FAILED:
    case HttpOutcome::ABORTED:
        break;
    }
    LogOutcome(request);
    return Fail(info, ResponseResult::CONNECTION_LOST, &NetworkService::networkError);
}

NetworkService::Verdict NetworkService::CheckAnswer(ResponseInfo& info, const Json& body)
{
    const WebRequest& request = *_currentRequest->request;
    const HttpResponse& response = request.Response();
    // Read before the status is judged, so listeners get these details for refused answers and
    // soft exceptions alike.
    if (const Json* details = body.Find("info"); details && details->IsObject()) {
        info.responseDataInfo = details->AsObject();
    }
    if (response.IsSuccess()) {
        return CheckAcceptedAnswer(info, body);
    }

    // The server says why it refused, such as a signature made with a key other than its own.
    const std::optional<std::string> reason = ReadMember<std::string>(body, "message");
    Console::Error(fmt::format("{} resulted in {} {}{}", info.action, response.status, response.statusMessage,
                               reason ? ": " + *reason : std::string()));
    if (response.status == HttpCodes::ACCESS_DENIED && request.message.method == HttpMethod::GET) {
        return Fail(info, ResponseResult::PULL_DENIED, &NetworkService::pullDenied);
    }
    if (response.status == HttpCodes::ACCESS_DENIED) {
        return Fail(info, ResponseResult::ACTIVITY_DENIED, &NetworkService::activityDenied);
    }
    if (response.status == HttpCodes::MAINTENANCE) {
        return Fail(info, ResponseResult::MAINTENANCE, &NetworkService::maintenance);
    }
    // Both the status and a readable code are needed; a custom error without a code ends as a
    // network error.
    if (const std::optional<int> code = ReadMember<int>(body, "code");
        code && response.status == HttpCodes::CUSTOM_ERROR) {
        info.codeError = *code;
        return Fail(info, ResponseResult::CUSTOM_ERROR, &NetworkService::customError);
    }
    return Fail(info, ResponseResult::NETWORK_ERROR, &NetworkService::networkError);
}

NetworkService::Verdict NetworkService::CheckAcceptedAnswer(ResponseInfo& info, const Json& body)
{
    // A body cut short, or a proxy's page, must not pass for an answer that left the model as it was.
    const bool isNotModified = _currentRequest->request->Response().status / 100 != 2;
    // Without a model there is nothing to merge, so an unreadable body still counts as a success.
    if (body.IsNull() && _currentRequest->model && !isNotModified) {
        Console::Error(info.action + " resulted in an answer that is not JSON");
        return Fail(info, ResponseResult::NETWORK_ERROR, &NetworkService::networkError);
    }

    // A soft exception is announced but remains a success: the model is merged, and the callback
    // gets true together with the code.
    if (ReadMember<bool>(body, "softException").value_or(false)) {
        if (const std::optional<std::string> message = ReadMember<std::string>(body, "message")) {
            Console::Log(*message);
        }
        info.codeError = ReadMember<int>(body, "code").value_or(NO_CODE);
        Announce(info, ResponseResult::SOFT_EXCEPTION, &NetworkService::softException);
    }
    return Verdict::SUCCESS;
}

NetworkService::Verdict NetworkService::Fail(ResponseInfo& info, ResponseResult result, ResultSignal signal)
{
    Announce(info, result, signal);
    return Verdict::FAILURE;
}

bool NetworkService::RetrySend(ResponseInfo& info, float delay)
{
    // Counts failed attempts in a row. If CONNECTION_RETRIES were 3, the first two would be sent
    // again and the third would return false, leaving the caller to announce the failure.
    if (++_retryCounter >= CONNECTION_RETRIES) {
        return false;
    }
    // Announced on the first retry alone, so a run of retries raises the signal once;
    // connectionBack answers it when an exchange finishes.
    if (_retryCounter == 1) {
        Announce(info, ResponseResult::LOW_CONNECTION, &NetworkService::lowConnection);
    }
    StartRoutine(*this, SendAgainAfter(delay));
    return true;
}

Task<> NetworkService::SendAgainAfter(float delay)
{
    if (delay > 0) {
        _isWaitingToResend = true;
        co_await WaitRealSeconds(delay);
        _isWaitingToResend = false;
    }
    // Still the same exchange, because the queue does not advance until a verdict other than
    // RESENT.
    _currentRequest->request->Send();
}

void NetworkService::Announce(ResponseInfo& info, ResponseResult result, ResultSignal signal)
{
    info.result = result;
    // The lambda holds its own copy of info, so later changes do not reach the listeners. As
    // actions run in order, a signal raised by CheckSuccess is heard before the request's
    // callback.
    _pendingActions.emplace_back(this, [this, info, signal] { (this->*signal).Execute(info); });
}

void NetworkService::PostCallback(const Exchange& exchange, bool success, int code)
{
    // The callback is copied out of the exchange, which Finish may have replaced or dropped by the
    // time Update runs this.
    _pendingActions.emplace_back(this, [callback = exchange.callback, success, code] { callback(success, code); });
}

} // namespace Halberd
