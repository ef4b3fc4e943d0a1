#pragma once

#include "game/net/router/HttpRequest.h"
#include "game/net/router/Protocol.h"

#include <deque>

namespace Vantor {

class Lifecycle;

/// Carries every HttpRequest, and completes it in the update after its answer.
class HttpProtocol final : public TypeBasedProtocol<HttpRequest>
{
    DECLARE_TYPE(HttpProtocol, TypeBasedProtocol<HttpRequest>);

public:
    /// How often a request whose connection timed out is sent again.
    static constexpr int REQUEST_MAX_RETRIES = 1;

    explicit HttpProtocol(Lifecycle& lifecycle);

    /// Aborts every web request of the application. Its own are dropped without a callback.
    void Reset() override;

private:
    struct Exchange
    {
        Ref<HttpRequest> request;
        int retriesCount = 0;
    };

    void SendPreparedRequest(HttpRequest& request) override;
    void OnWebRequestCompleted(WebRequest& webRequest);
    void InvokeCallbacks();
    void HandleHttpResponse(const Ref<WebRequest>& webRequest);

    OrderedMap<Ref<WebRequest>, Exchange> _requestsInProgress;
    std::deque<Ref<WebRequest>> _callbacksInvokationQueue;
};

} // namespace Vantor
