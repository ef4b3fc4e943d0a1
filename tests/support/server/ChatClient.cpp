#include "support/server/ChatClient.h"

#include "base/object/ScopeExit.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <optional>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

/// OpenSSL writes to its socket without MSG_NOSIGNAL: on this thread, a server that has hung up fails the request
/// instead of ending the program.
void BlockBrokenPipes()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// The certificate alone, which the context that it is given to owns.
X509_STORE* StoreOf(const std::string& certificate)
{
    // Reads the PEM text where it lies, without a copy, so `certificate` has to outlive this BIO.
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(certificate.data(), static_cast<int>(certificate.size())), &BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> x509(PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr),
                                                           &X509_free);
    X509_STORE* store = X509_STORE_new();
    // The store takes a reference of its own, so the certificate outlives `x509` here.
    X509_STORE_add_cert(store, x509.get());
    return store;
}

} // namespace

ChatClient::ChatClient(const std::string& chatUrl, const std::string& certificate)
    : _port(std::stoi(chatUrl.substr(chatUrl.rfind(':') + 1))),
      _context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free)
{
    SSL_CTX_set_cert_store(_context.get(), StoreOf(certificate));
    SSL_CTX_set_verify(_context.get(), SSL_VERIFY_PEER, nullptr);
}

std::future<Base::Json> ChatClient::Post(std::string fields, const Base::Json& access) const
{
    // Built before the thread starts, so `access` need not outlive the call.
    const std::string body =
        fmt::format("{}&qorvmobi_access_token={}", fields, access.At("qorvmobiAccessToken").AsText());
    const std::string request = fmt::format("POST /meridian HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            body.size(), body);
    // A future from std::async waits in its destructor: a caller that drops the result blocks
    // until the exchange is over.
    return std::async(std::launch::async, [this, request] {
        BlockBrokenPipes();
        const std::string answer = Exchange(request);
        // The blank line ends the headers; the body starts four bytes on, after both line ends.
        const size_t bodyStart = answer.find("\r\n\r\n");
        return answer.starts_with("HTTP/1.1 200 ") && bodyStart != std::string::npos
                   ? Base::Json::Parse(answer.substr(bodyStart + 4))
                   : Base::Json();
    });
}

std::future<Base::Json> ChatClient::Write(const Base::Json& access, std::string_view from,
                                          std::string_view message) const
{
    const std::string data = fmt::format(R"({{"from":"{}","fromName":"Anyone","message":"{}"}})", from, message);
    return Post(fmt::format("action=set&game_session_id={}&bucket=ChatBucket&data={}", access.At("id").AsText(), data),
                access);
}

bool ChatClient::PollUntil(const Base::Json& access, std::string_view message, const std::atomic<bool>& isDone) const
{
    std::optional<int64_t> start;
    while (!isDone) {
        const std::string from = start ? fmt::format("&start={}", *start) : "";
        const Base::Json answer = Post(fmt::format("action=get&game_session_id={}&bucket=ChatBucket&longpoll=10{}",
                                                   access.At("id").AsText(), from),
                                       access)
                                      .get();
        // From the second poll on there is always a start, even if the first answer was empty or
        // null: then it is 1.
        start = start.value_or(1);
        // A failed request gives null, which counts as no entries, so the loop just asks again.
        // `isDone` is looked at only between requests.
        for (const Base::Json& entry : answer.IsArray() ? answer.AsArray() : Base::Json::Array()) {
            if (entry.At("data").At("message") == message) {
                return true;
            }
            // One past the highest id seen: after entries 7 and 8 the next poll asks from 9. The
            // maximum keeps a lower id from moving it back.
            start = std::max(*start, entry.At("id").AsInt64() + 1);
        }
    }
    return false;
}

std::string ChatClient::Exchange(std::string_view request) const
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Declared before the session, so that the session is freed first and the socket closed after
    // it; SSL_set_fd leaves closing to the caller.
    const Base::ScopeExit closeSocket([&] { close(socket); });
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(_port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // Far longer than a poll is held.
    const timeval timeout = {.tv_sec = 90, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return "";
    }
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(_context.get()), &SSL_free);
    SSL_set_fd(session.get(), socket);
    // Has to precede the handshake: a trusted chain alone does not tie the certificate to this
    // address.
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session.get()), "127.0.0.1");
    if (SSL_connect(session.get()) != 1 ||
        SSL_write(session.get(), request.data(), static_cast<int>(request.size())) <= 0) {
        return "";
    }
    std::string answer;
    char bytes[16384];
    // Zero or less means the end of the connection, an error or the timeout; what had arrived by
    // then is still returned.
    for (int count; (count = SSL_read(session.get(), bytes, sizeof bytes)) > 0;) {
        answer.append(bytes, static_cast<size_t>(count));
    }
    return answer;
}

} // namespace Testing
