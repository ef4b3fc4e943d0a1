#pragma once

#include "base/object/Event.h"
#include "engine/web/HttpTransport.h"

namespace Engine {

/// One HTTP request, which may be sent more than once. It completes on the main thread at the start of a later frame,
/// and is kept alive until then. On the virtual clock that is always the next frame, however long the server takes.
///
/// Plain HTTP is spoken only to this machine.
class WebRequest final : public Object
{
public:
    WebRequest(HttpMethod method, std::string url);

    HttpMessage message;
    Event<WebRequest&> completed;

    /// Throws when it is under way already.
    void Send();

    /// It still completes, as aborted.
    void Abort();

    bool IsUnderWay() const { return _transfer != nullptr; }
    bool IsDone() const { return _response.has_value(); }

    /// Throws until it is done.
    const HttpResponse& Response() const;
    /// Moves the body out of the response, which keeps the rest, so that a large answer is handed on without a copy.
    /// Throws until it is done.
    std::string TakeResponseBody();

    uint64_t ReceivedBytes() const;

    /// 0 to 1, and exactly 1 when done.
    float Progress() const;

private:
    friend class WebClient;

    void Complete();

    std::unique_ptr<HttpTransfer> _transfer;
    std::optional<HttpResponse> _response;
    /// Of the response's body, also once it is taken.
    uint64_t _responseBytes = 0;
};

} // namespace Engine
