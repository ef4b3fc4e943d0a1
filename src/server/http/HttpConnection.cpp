/*
 * Moves bytes between an accepted, non-blocking socket and the listener, in the clear or through
 * OpenSSL, behind one interface. AcceptConnection picks the kind; Read then reports data, nothing
 * yet, or the end, while Write repeats poll and the kind's own SendSome until all is taken or the
 * deadline from BeginAnswer passes. A secure session reaches its socket through a custom BIO,
 * whose retry flags let OpenSSL tell waiting from failure, and its handshake advances inside Read.
 */
#include "server/http/HttpConnection.h"

#include "base/Error.h"

#include <cerrno>
#include <climits>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace GameServer {
namespace {

constexpr size_t BLOCK_BYTES = 16 * 1024;

// Reads errno, so it must follow the failed call at once, before another call can overwrite it.
bool IsWouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

class PlainConnection final : public HttpConnection
{
public:
    explicit PlainConnection(int socket) : HttpConnection(socket) {}

    Reading Read(std::string& block) override
    {
        block.resize(BLOCK_BYTES);
        const ssize_t count = TEMP_FAILURE_RETRY(recv(_socket, block.data(), block.size(), 0));
        if (count > 0) {
            block.resize(static_cast<size_t>(count));
            return Reading::DATA;
        }
        block.clear();
        // A count of 0 is the client's orderly end and gives CLOSED, as does a failure other than
        // a socket that would block.
        return count < 0 && IsWouldBlock() ? Reading::WAITING : Reading::CLOSED;
    }

private:
    long SendSome(std::string_view bytes) override
    {
        const ssize_t sent = TEMP_FAILURE_RETRY(send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        return sent < 0 && IsWouldBlock() ? 0 : sent;
    }
};

// OpenSSL's own socket BIO writes without MSG_NOSIGNAL: a client that hung up during a held poll would end the
// process. This one also tells a socket that would block from one that failed.

int SendToSocket(BIO* socket, const char* bytes, int size)
{
    // A retry flag left from an earlier call would make OpenSSL take a real failure for a wait.
    BIO_clear_retry_flags(socket);
    const int descriptor = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(socket)));
    const auto sent = static_cast<int>(TEMP_FAILURE_RETRY(send(descriptor, bytes, size, MSG_NOSIGNAL)));
    if (sent < 0 && IsWouldBlock()) {
        BIO_set_retry_write(socket);
    }
    return sent;
}

int ReceiveFromSocket(BIO* socket, char* bytes, int size)
{
    BIO_clear_retry_flags(socket);
    const int descriptor = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(socket)));
    const auto received = static_cast<int>(TEMP_FAILURE_RETRY(recv(descriptor, bytes, size, 0)));
    if (received < 0 && IsWouldBlock()) {
        BIO_set_retry_read(socket);
    }
    return received;
}

// OpenSSL flushes the BIO during a handshake and needs a success; nothing is buffered here, so
// there is nothing to send.
long ControlSocket(BIO*, int command, long, void*)
{
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

// Made once, for the first secure connection, and shared by every session's BIO.
const BIO_METHOD* SocketMethod()
{
    static const std::unique_ptr<BIO_METHOD, decltype(&BIO_meth_free)> method = [] {
        std::unique_ptr<BIO_METHOD, decltype(&BIO_meth_free)> made(
            BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "loopback socket"), &BIO_meth_free);
        BIO_meth_set_write(made.get(), &SendToSocket);
        BIO_meth_set_read(made.get(), &ReceiveFromSocket);
        BIO_meth_set_ctrl(made.get(), &ControlSocket);
        return made;
    }();
    return method.get();
}

/// One TLS session over a socket, whose handshake goes on as its first bytes are read.
class SecureConnection final : public HttpConnection
{
public:
    SecureConnection(SSL_CTX* context, int socket) : HttpConnection(socket), _session(SSL_new(context), &SSL_free)
    {
        BIO* body = BIO_new(SocketMethod());
        // With either part missing the session stays null: Read then gives CLOSED, SendSome fails,
        // and the base still closes the socket.
        if (!_session || !body) {
            BIO_free(body);
            _session.reset();
            return;
        }
        // A hang-up on purpose ends the session without a word, as the plain one does.
        SSL_set_quiet_shutdown(_session.get(), 1);
        BIO_set_data(body, reinterpret_cast<void*>(static_cast<intptr_t>(_socket)));
        BIO_set_init(body, 1);
        // The one BIO serves both directions, and the session owns it from here on.
        SSL_set_bio(_session.get(), body, body);
        SSL_set_accept_state(_session.get());
    }

    ~SecureConnection() override { _session.reset(); }

    Reading Read(std::string& block) override
    {
        block.clear();
        if (!_session) {
            return Reading::CLOSED;
        }
        block.resize(BLOCK_BYTES);
        const int count = SSL_read(_session.get(), block.data(), static_cast<int>(block.size()));
        if (count > 0) {
            block.resize(static_cast<size_t>(count));
            return Reading::DATA;
        }
        block.clear();
        // Asked before the error queue is cleared, since it looks there too. The queue belongs to
        // the thread, not the session: an error left in it could make another connection's wait
        // look like a failure.
        const int error = SSL_get_error(_session.get(), count);
        ERR_clear_error();
        // A handshake may have to send before it can read on; the listener then polls for POLLOUT
        // instead of POLLIN.
        _isWaitingToWrite = error == SSL_ERROR_WANT_WRITE;
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? Reading::WAITING : Reading::CLOSED;
    }

    bool IsWaitingToWrite() const override { return _isWaitingToWrite; }

    // A null session counts as done, so that the listener reads it directly and finds it closed,
    // rather than handing it to the handshake threads.
    bool IsHandshakeDone() const override { return !_session || SSL_is_init_finished(_session.get()) == 1; }

private:
    long SendSome(std::string_view bytes) override
    {
        if (!_session) {
            return -1;
        }
        // After a write that would block, OpenSSL wants the same bytes again, which Write gives it.
        const int count = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
        const int sent = SSL_write(_session.get(), bytes.data(), count);
        if (sent > 0) {
            return sent;
        }
        const int error = SSL_get_error(_session.get(), sent);
        ERR_clear_error();
        return error == SSL_ERROR_WANT_WRITE || error == SSL_ERROR_WANT_READ ? 0 : -1;
    }

    std::unique_ptr<SSL, decltype(&SSL_free)> _session;
    bool _isWaitingToWrite = false;
};

} // namespace

class SecureContext
{
public:
    explicit SecureContext(SSL_CTX* context) : context(context, &SSL_CTX_free) {}

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context;
};

HttpConnection::~HttpConnection()
{
    close(_socket);
}

bool HttpConnection::SendNow(std::string_view bytes)
{
    return SendSome(bytes) == static_cast<long>(bytes.size());
}

// Must come before Write: until it is set, the deadline is the clock's epoch, already past, and
// Write gives up at once.
void HttpConnection::BeginAnswer(std::chrono::steady_clock::time_point deadline)
{
    _deadline = deadline;
}

// Sends at most 16384 bytes a turn: 40000 go as 16384, 16384 and 7232 if the socket takes each
// whole. One deadline covers all turns, and false may come after part has been sent.
bool HttpConnection::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // Rounded up, so that 0.4 ms left waits 1 ms rather than counting as passed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // A client that stops reading holds the thread no longer than the deadline.
        pollfd watch = {.fd = _socket, .events = POLLOUT};
        if (poll(&watch, 1, static_cast<int>(std::min<int64_t>(left.count(), INT_MAX))) <= 0 ||
            (watch.revents & (POLLERR | POLLHUP)) != 0) {
            return false;
        }
        const long sent = SendSome(bytes.substr(0, std::min(bytes.size(), BLOCK_BYTES)));
        if (sent < 0) {
            return false;
        }
        // A count of 0 leaves the same bytes in front, to be offered again after the next poll.
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

// The descriptor stays taken until the connection is destroyed.
void HttpConnection::HangUp()
{
    shutdown(_socket, SHUT_RDWR);
}

std::shared_ptr<const SecureContext> CreateSecureContext(const Crypto::Certificate& certificate)
{
    auto made = std::make_shared<SecureContext>(SSL_CTX_new(TLS_server_method()));
    SSL_CTX* context = made->context.get();
    const std::unique_ptr<BIO, decltype(&BIO_free)> certificateText(
        BIO_new_mem_buf(certificate.certificate.data(), static_cast<int>(certificate.certificate.size())), &BIO_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> keyText(
        BIO_new_mem_buf(certificate.privateKey.data(), static_cast<int>(certificate.privateKey.size())), &BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> x509(
        PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr), &X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    // A text that cannot be parsed has given a null, caught before use; the last check is that the
    // key belongs to the certificate. The context keeps its own references, so x509 and key may go
    // at return.
    if (!context || !x509 || !key || SSL_CTX_use_certificate(context, x509.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context, key.get()) != 1 || SSL_CTX_check_private_key(context) != 1) {
        throw InvalidOperationError("The server's certificate cannot be used");
    }
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    return made;
}

// The connection owns the socket once made, and a session holds its own reference to the OpenSSL
// context.
std::unique_ptr<HttpConnection> AcceptConnection(int socket, const SecureContext* context)
{
    if (!context) {
        return std::make_unique<PlainConnection>(socket);
    }
    return std::make_unique<SecureConnection>(context->context.get(), socket);
}

} // namespace GameServer
