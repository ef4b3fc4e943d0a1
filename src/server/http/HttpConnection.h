#pragma once

#include "engine/crypto/Crypto.h"
#include "server/Namespace.h"

#include <chrono>
#include <memory>
#include <string>

namespace GameServer {

/// One accepted connection, which it closes. Its socket never blocks: while the request comes, one thread waits on
/// many connections, and the thread that answers then writes within a deadline.
class HttpConnection
{
public:
    enum class Reading
    {
        DATA,
        WAITING,
        CLOSED,
    };

    virtual ~HttpConnection();

    /// Replaces `block` with what has arrived, up to a block's size. WAITING: nothing is there yet.
    virtual Reading Read(std::string& block) = 0;

    /// While it waits, whether for the client to take bytes, as a secure handshake may, rather than to send some.
    virtual bool IsWaitingToWrite() const { return false; }

    /// Whether the bytes that come now are the request's, rather than those of a secure handshake.
    virtual bool IsHandshakeDone() const { return true; }

    /// Sends without waiting, what little a socket always takes, such as an interim answer. False when it did not go.
    bool SendNow(std::string_view bytes);

    /// Write gives up on a client that has not taken everything by `deadline`.
    void BeginAnswer(std::chrono::steady_clock::time_point deadline);

    /// All of it, or false.
    bool Write(std::string_view bytes);

    /// Ends the exchange at once, whatever was sent.
    void HangUp();

    int Socket() const { return _socket; }

protected:
    explicit HttpConnection(int socket) : _socket(socket) {}

    /// Some of `bytes`: the count sent, 0 when the socket would block, or -1 when it failed.
    virtual long SendSome(std::string_view bytes) = 0;

    int _socket;
    std::chrono::steady_clock::time_point _deadline;
};

/// What a listening socket proves itself with to its secure connections.
class SecureContext;

/// Throws when the texts do not make a certificate and its key.
std::shared_ptr<const SecureContext> CreateSecureContext(const Crypto::Certificate& certificate);

/// `context` null makes a plain connection. The socket must not block.
std::unique_ptr<HttpConnection> AcceptConnection(int socket, const SecureContext* context);

} // namespace GameServer
