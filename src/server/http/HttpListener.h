#pragma once

#include "engine/crypto/Crypto.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <functional>
#include <memory>

namespace GameServer {

/// Serves HTTP on the loopback interface, on threads of its own, for as long as it lives.
class HttpListener
{
public:
    /// Called on several threads at once. The message's `url` is the decoded path, and its `form` is left empty.
    ///
    /// The response's outcome is what the client is to see: NO_ANSWER hangs up without a word, TIMED_OUT keeps silent
    /// until the client gives up, and FAILED breaks off in the middle of the body.
    using Handler = std::function<HttpResponse(const HttpMessage&)>;

    /// Port 0 is any free one. Throws when the port is taken.
    explicit HttpListener(int port);

    /// Serves HTTPS instead, proving itself with the certificate. Throws as well when the certificate is unfit.
    HttpListener(int port, const Crypto::Certificate& certificate);

    /// Until then, clients are kept waiting. Call it once.
    void Start(Handler handler);

    /// Waits for the requests under way.
    ~HttpListener();

    /// "http://127.0.0.1:4711/", or "https://"
    const std::string& Url() const;

private:
    class Server;

    std::unique_ptr<Server> _server;
};

} // namespace GameServer
