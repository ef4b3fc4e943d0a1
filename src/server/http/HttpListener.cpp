#include "server/http/HttpListener.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

namespace GameServer {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = 64 * 1024;
constexpr time_t SOCKET_TIMEOUT_SECONDS = 5;
constexpr int STALL_POLL_MILLISECONDS = 20;

/// Hands a request's socket to its handler, as the library does with the peer's address.
constexpr const char* SOCKET_HEADER = "LOCAL_SOCKET";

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
    explicit Server(int port)
    {
        const auto serve = [this](const httplib::Request& request, httplib::Response& out) { Serve(request, out); };
        Get(".*", serve);
        Post(".*", serve);
        set_payload_max_length(MAX_BODY_BYTES);
        set_socket_options(AllowQuickRestart);
        set_tcp_nodelay(true);
        set_read_timeout(SOCKET_TIMEOUT_SECONDS);
        set_write_timeout(SOCKET_TIMEOUT_SECONDS);
        url = fmt::format("http://{}:{}/", LOOPBACK, Bind(port));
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
        Connection connection(socket);
        bool isClosed = false;
        return process_request(connection, true, isClosed, [socket](httplib::Request& request) {
            request.headers.erase(SOCKET_HEADER);
            request.set_header(SOCKET_HEADER, std::to_string(socket));
        });
    }

    void Serve(const httplib::Request& request, httplib::Response& out)
    {
        const socket_t socket = std::stoi(request.get_header_value(SOCKET_HEADER));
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
            Connection(dup(socket)).Stream::write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{");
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

    HttpListener::Handler _handler;
    std::atomic<bool> _isEnding = false;
    std::thread _thread;
};

HttpListener::HttpListener(int port) : _server(std::make_unique<Server>(port)) {}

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
