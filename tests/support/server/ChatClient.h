#pragma once

#include "base/json/Json.h"

#include <atomic>
#include <future>
#include <memory>
#include <openssl/ssl.h>
#include <string>
#include <string_view>

namespace Testing {

/// Speaks to the chat of a local server as the game's chat client does: raw forms over TLS, the token last, each
/// request on a connection of its own, trusting the chat's certificate alone. Its requests share one context, as
/// making one for each would cost more than the exchange. Any thread may use it.
class ChatClient
{
public:
    /// The port is read once, so that clients still asking as the server ends need not reach it.
    ChatClient(const std::string& chatUrl, const std::string& certificate);

    /// The fields, then the token of the member's `access`, on a thread of its own, which the client must outlive.
    /// Null when the server hung up or did not answer 200.
    std::future<Base::Json> Post(std::string fields, const Base::Json& access) const;

    /// `message` in the chat from the member `from` whose access is `access`, as `Post` sends it.
    std::future<Base::Json> Write(const Base::Json& access, std::string_view from, std::string_view message) const;

    /// Polls as the game does, on the caller's thread: first for the latest page, then from the entry after the last of
    /// those answered, until `isDone`, or until the entry of `message` comes: true then.
    bool PollUntil(const Base::Json& access, std::string_view message, const std::atomic<bool>& isDone) const;

    /// Sends the request, checking the chat's certificate, and gives all that comes back until the server hangs up;
    /// nothing when the connection or its handshake failed.
    std::string Exchange(std::string_view request) const;

private:
    int _port;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context;
};

} // namespace Testing
