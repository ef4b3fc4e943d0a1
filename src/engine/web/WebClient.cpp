/*
 * Drives the transport once a frame in the input phase, then completes the requests whose transfer
 * holds a response.
 */
#include "engine/web/WebClient.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/tasks/Scheduler.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {

WebClient::WebClient()
{
    Global<FrameLoop>().Add(FramePhase::INPUT, {this, &WebClient::Advance});
}

WebClient::~WebClient()
{
    AbortAll();
}

void WebClient::AbortAll()
{
    for (const Ref<WebRequest>& request : _requests) {
        request->Abort();
    }
}

void WebClient::Advance()
{
    if (_requests.empty()) {
        return;
    }
    if (HttpTransport* transport = FindGlobal<HttpTransport>()) {
        transport->Advance(Global<Scheduler>().isLockStep);
    }
    // Walks a copy, and removes each request before completing it, since a completion handler may
    // call Send, which adds to the list.
    for (const Ref<WebRequest>& request : std::vector(_requests)) {
        if (request->_transfer->response) {
            RemoveFirst(_requests, request);
            Console::Guard("the completion of a web request", [&] { request->Complete(); });
        }
    }
}

} // namespace Engine
