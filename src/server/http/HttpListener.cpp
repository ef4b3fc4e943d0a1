#include "server/http/HttpListener.h"

#include "base/Error.h"

#include <climits>
#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>

namespace GameServer {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = 64 * 1024;
constexpr time_t SOCKET_TIMEOUT_SECONDS = 5;
constexpr int STALL_POLL_MILLISECONDS = 20;

/// The connection of the request that this thread serves, for its handler: the library calls it on the same thread.
thread_local httplib::Stream* servedConnection = nullptr;

using SecureContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using SecureSession = std::unique_ptr<SSL, decltype(&SSL_free)>;

/// One blocking socket, which it closes.
class Connection final : public httplib::Stream
{
public:
    explicit Connection(socket_t socket) : _socket(socket) {}
    ~Connection() override { close(_socket); }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override { return TEMP_FAILURE_RETRY(recv(_socket, bytes, size, 0)); }
    ssize_t write(const char* bytes, size_t size) override
    {
        return TEMP_FAILURE_RETRY(send(_socket, bytes, size, MSG_NOSIGNAL));
    }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = LOOPBACK; }
    void get_local_ip_and_port(std::string& ip, int&) const override { ip = LOOPBACK; }
    socket_t socket() const override { return _socket; }

private:
    socket_t _socket;
};

/// OpenSSL's own socket BIO writes without MSG_NOSIGNAL: a client that hung up during a held poll would end the
/// process.
int SendToSocket(BIO* socket, const char* bytes, int size)
{
    BIO_clear_retry_flags(socket);
    const int descriptor = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(socket)));
    return static_cast<int>(TEMP_FAILURE_RETRY(send(descriptor, bytes, size, MSG_NOSIGNAL)));
}

int ReceiveFromSocket(BIO* socket, char* bytes, int size)
{
    BIO_clear_retry_flags(socket);
    const int descriptor = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(socket)));
    return static_cast<int>(TEMP_FAILURE_RETRY(recv(descriptor, bytes, size, 0)));
}

long ControlSocket(BIO*, int command, long, void*)
{
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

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

/// One TLS session over a blocking socket, which it closes. The handshake has taken place when it is open.
class SecureConnection final : public httplib::Stream
{
public:
    SecureConnection(SSL_CTX* context, socket_t socket) : _socket(socket), _session(SSL_new(context), &SSL_free)
    {
        // A client that never finishes its handshake would hold the thread.
        const timeval timeout = {.tv_sec = SOCKET_TIMEOUT_SECONDS};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

        BIO* body = BIO_new(SocketMethod());
        if (!_session || !body) {
            BIO_free(body);
            return;
        }

        // A hang-up on purpose ends the session without a word, as the plain one does.
        SSL_set_quiet_shutdown(_session.get(), 1);
        BIO_set_data(body, reinterpret_cast<void*>(static_cast<intptr_t>(_socket)));
        BIO_set_init(body, 1);
        SSL_set_bio(_session.get(), body, body);
        _isOpen = SSL_accept(_session.get()) == 1;
    }
    ~SecureConnection() override
    {
        _session.reset();
        close(_socket);
    }

    bool IsOpen() const { return _isOpen; }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override
    {
        return SSL_read(_session.get(), bytes, static_cast<int>(std::min<size_t>(size, INT_MAX)));
    }
    ssize_t write(const char* bytes, size_t size) override
    {
        return SSL_write(_session.get(), bytes, static_cast<int>(std::min<size_t>(size, INT_MAX)));
    }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = LOOPBACK; }
    void get_local_ip_and_port(std::string& ip, int&) const override { ip = LOOPBACK; }
    socket_t socket() const override { return _socket; }

private:
    socket_t _socket;
    SecureSession _session;
    bool _isOpen = false;
};

/// Throws when the texts do not make a certificate and its key.
SecureContext CreateSecureContext(const Crypto::Certificate& certificate)
{
    SecureContext context(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> certificateText(
        BIO_new_mem_buf(certificate.certificate.data(), static_cast<int>(certificate.certificate.size())), &BIO_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> keyText(
        BIO_new_mem_buf(certificate.privateKey.data(), static_cast<int>(certificate.privateKey.size())), &BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> x509(
        PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr), &X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!context || !x509 || !key || SSL_CTX_use_certificate(context.get(), x509.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1 || SSL_CTX_check_private_key(context.get()) != 1) {
        throw InvalidOperationError("The server's certificate cannot be used");
    }
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    return context;
}

/// The library's default would let a second server share the port.
void AllowQuickRestart(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The path with its query as it was sent, which the library takes apart. A posted form's fields stay in the body.
std::string UrlOf(const httplib::Request& request)
{
    const size_t query = request.target.find('?');
    return query == std::string::npos ? request.path : request.path + request.target.substr(query);
}

HttpMessage ToMessage(const httplib::Request& request)
{
    HttpMessage message{.url = UrlOf(request), .body = request.body};
    message.method = request.method == "POST" ? HttpMethod::POST : HttpMethod::GET;
    for (const auto& [name, value] : request.headers) {
        message.headers.push_back({name, value});
    }
    return message;
}

} // namespace

/// Takes one request to a connection, so that no idle client holds a thread or delays the end.
class HttpListener::Server final : private httplib::Server
{
public:
    Server(int port, SecureContext secureContext) : _secureContext(std::move(secureContext))
    {
        const auto serve = [this](const httplib::Request& request, httplib::Response& out) { Serve(request, out); };
        Get(".*", serve);
        Post(".*", serve);
        set_payload_max_length(MAX_BODY_BYTES);
        set_socket_options(AllowQuickRestart);
        set_tcp_nodelay(true);
        set_read_timeout(SOCKET_TIMEOUT_SECONDS);
        set_write_timeout(SOCKET_TIMEOUT_SECONDS);
        url = fmt::format("{}://{}:{}/", _secureContext ? "https" : "http", LOOPBACK, Bind(port));
    }

    void Start(HttpListener::Handler handler)
    {
        _handler = std::move(handler);

        // Until the loop runs, a request to stop it would be lost.
        _thread = std::thread([this] {
            listen_after_bind();
            _isEnding = true;
        });
        while (!is_running() && !_isEnding) {
            std::this_thread::yield();
        }
    }

    ~Server() override
    {
        _isEnding = true;
        stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    std::string url;

private:
    int Bind(int port)
    {
        const int boundPort = port == 0 ? bind_to_any_port(LOOPBACK) : port;
        if (boundPort < 0 || (port != 0 && !bind_to_port(LOOPBACK, port))) {
            throw InvalidOperationError(fmt::format("The server cannot listen on port {}", port));
        }
        return boundPort;
    }

    bool process_and_close_socket(socket_t socket) override
    {
        if (!_secureContext) {
            Connection connection(socket);
            return Process(connection);
        }
        SecureConnection connection(_secureContext.get(), socket);
        return connection.IsOpen() && Process(connection);
    }

    bool Process(httplib::Stream& connection)
    {
        servedConnection = &connection;
        bool isClosed = false;
        const bool hasAnswered = process_request(connection, true, isClosed, nullptr);
        servedConnection = nullptr;
        return hasAnswered;
    }

    void Serve(const httplib::Request& request, httplib::Response& out)
    {
        const socket_t socket = servedConnection->socket();
        HttpResponse response = _handler(ToMessage(request));
        switch (response.outcome) {
        case HttpOutcome::FINISHED:
            out.status = response.status;
            out.body = std::move(response.body);
            for (const auto& [name, value] : response.headers) {
                out.set_header(name, value);
            }
            return;
        case HttpOutcome::TIMED_OUT:
            WaitForHangUp(socket);
            break;
        case HttpOutcome::FAILED:
            servedConnection->Stream::write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{");
            break;
        default:
            break;
        }
        shutdown(socket, SHUT_RDWR);
    }

    void WaitForHangUp(socket_t socket) const
    {
        pollfd watch = {.fd = socket, .events = POLLRDHUP};
        while (!_isEnding && poll(&watch, 1, STALL_POLL_MILLISECONDS) <= 0) {
        }
    }

    SecureContext _secureContext;
    HttpListener::Handler _handler;
    std::atomic<bool> _isEnding = false;
    std::thread _thread;
};

HttpListener::HttpListener(int port) : _server(std::make_unique<Server>(port, SecureContext(nullptr, &SSL_CTX_free))) {}

HttpListener::HttpListener(int port, const Crypto::Certificate& certificate)
    : _server(std::make_unique<Server>(port, CreateSecureContext(certificate)))
{
}

void HttpListener::Start(Handler handler)
{
    _server->Start(std::move(handler));
}

HttpListener::~HttpListener() = default;

const std::string& HttpListener::Url() const
{
    return _server->url;
}

} // namespace GameServer
