/*
 * Sends each HttpRequest as a web request, and calls it back from the lifecycle's update rather
 * than from the web request's completion. A sent web request is listed in _requestsInProgress; its
 * completion merely queues it, and InvokeCallbacks drains that queue. Handling an answer either
 * sends the web request again after a connection time-out, or runs OnResponse, the callback and
 * onHandled, in that order.
 */
#include "game/net/router/HttpProtocol.h"

#include "base/log/Console.h"
#include "engine/web/WebClient.h"
#include "framework/core/Lifecycle.h"
#include "game/net/router/LoggedSecrets.h"
#include "game/net/router/Network.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

void LogResponse(const Request& request, const WebRequest& webRequest)
{
    const HttpResponse& response = webRequest.Response();
    const std::string answer = response.status != 0
                                   ? fmt::format("{}\n{}", response.status, Halberd::LoggedSecrets::Mask(response.body))
                                   : "null";
    Console::Log(fmt::format("[Network {} <<<] {} {}", request.Number(), webRequest.message.url, answer));
}

} // namespace

HttpProtocol::HttpProtocol(Lifecycle& lifecycle)
{
    lifecycle.onUpdate.Add({this, &HttpProtocol::InvokeCallbacks});
}

void HttpProtocol::Reset()
{
    // Emptied before the abort, so that a completion raised by the abort finds no entry and is not
    // queued.
    _requestsInProgress.Clear();
    _callbacksInvokationQueue.clear();
    Global<WebClient>().AbortAll();
}

void HttpProtocol::SendPreparedRequest(HttpRequest& request)
{
    const Ref<WebRequest> webRequest = request.CreateHTTPRequest();
    // Listed and listened to before Send, so that even a completion raised inside Send is
    // recognised.
    _requestsInProgress.Add(webRequest, {&request});
    if (Network::DebugHttp()) {
        const HttpMessage& message = webRequest->message;
        Console::Log(fmt::format("[Network {} >>>] {} {}", request.Number(), EnumName(message.method), message.url));
    }
    webRequest->completed.Add({this, &HttpProtocol::OnWebRequestCompleted});
    webRequest->Send();
}

void HttpProtocol::OnWebRequestCompleted(WebRequest& webRequest)
{
    if (_requestsInProgress.Contains(&webRequest)) {
        _callbacksInvokationQueue.emplace_back(&webRequest);
    }
}

void HttpProtocol::InvokeCallbacks()
{
    while (!_callbacksInvokationQueue.empty()) {
        // Taken off the queue before it is handled, because a callback may call Reset, which
        // clears the queue.
        const Ref<WebRequest> webRequest = std::move(_callbacksInvokationQueue.front());
        _callbacksInvokationQueue.pop_front();
        HandleHttpResponse(webRequest);
    }
}

void HttpProtocol::HandleHttpResponse(const Ref<WebRequest>& webRequest)
{
    Exchange& exchange = _requestsInProgress.At(webRequest);
    // An owning copy, since Remove below destroys the exchange while the request is still needed.
    const Ref<HttpRequest> request = exchange.request;
    const HttpResponse& response = webRequest->Response();
    if (Network::DebugHttp()) {
        LogResponse(*request, *webRequest);
    }

    // The entry stays listed for the next answer. With REQUEST_MAX_RETRIES at 1, the first
    // time-out raises retriesCount from 0 to 1 and sends again; a second one falls through and
    // completes the request.
    if (response.outcome == HttpOutcome::CONNECTION_TIMED_OUT && exchange.retriesCount < REQUEST_MAX_RETRIES) {
        ++exchange.retriesCount;
        webRequest->Send();
        return;
    }

    // Whoever waits for the request goes on, even if its answer cannot be read.
    _requestsInProgress.Remove(webRequest);
    Console::Guard(request->TypeName(), [&] { request->OnResponse(response); });
    Console::Guard(request->TypeName(), [&] {
        request->InvokeCallback(response.IsSuccess(), response.status != 0 ? Json(response.body) : Json());
    });
    InvokeOnHandled(*request);
}

} // namespace Vantor
