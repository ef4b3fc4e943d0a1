#include "base/tasks/WorkerPool.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/net/router/NetworkErrors.h"
#include "server/http/HttpListener.h"
#include "server/http/IncomingRequest.h"
#include "server/routes/PushRoutes.h"
#include "support/Descriptors.h"
#include "support/Eventually.h"
#include "support/game/ServedGameTest.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <future>
#include <gmock/gmock.h>
#include <mutex>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace GameServer {
namespace {

using Clock = std::chrono::steady_clock;

/// What each client of a flood sends: nothing at all, or the beginning of a request that never ends.
constexpr std::string_view HALF_SENT = "POST /api/login HTTP/1.1\r\nHost: x\r\nContent-Length: 40\r\n\r\nguid=";

/// 4711 for "http://127.0.0.1:4711/".
int PortOf(const std::string& url)
{
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// Opens once, for every thread that waits for it.
class Gate
{
public:
    void Open()
    {
        if (!std::exchange(_isOpen, true)) {
            _opening.set_value();
        }
    }

    void Wait() const { _opened.wait(); }

    void WaitFor(std::chrono::seconds limit) const { _opened.wait_for(limit); }

private:
    std::promise<void> _opening;
    std::shared_future<void> _opened = _opening.get_future().share();
    bool _isOpen = false;
};

/// Leaves the process room for `room` descriptors more, for as long as it lives: the numbers below the highest open
/// one are filled, and the limit is set just above it. A descriptor that the server closes afterwards leaves room
/// beside them, so by then the server must have closed every connection it has answered, as its client hears
/// (`WholeAnswerTo`), and have begun to serve every request it has been sent.
class DescriptorCap
{
public:
    explicit DescriptorCap(int room)
    {
        // A pool names each thread it starts through a descriptor of its own for a moment, as a lane does for the
        // requests just sent: the count of threads waits for the starts under way.
        WorkerPool::CountThreadsOutsidePools();
        getrlimit(RLIMIT_NOFILE, &_limit);
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        }
        // A new descriptor takes the lowest free number: the last filler is the first above every other.
        int filler = -1;
        do {
            filler = open("/dev/null", O_RDONLY | O_CLOEXEC);
            _fillers.push_back(filler);
        } while (filler >= 0 && filler < highest);
        rlimit capped = _limit;
        capped.rlim_cur = static_cast<rlim_t>(std::max(highest, filler) + room + 1);
        setrlimit(RLIMIT_NOFILE, &capped);
    }

    ~DescriptorCap()
    {
        setrlimit(RLIMIT_NOFILE, &_limit);
        for (const int filler : _fillers) {
            if (filler >= 0) {
                close(filler);
            }
        }
    }

private:
    rlimit _limit = {};
    std::vector<int> _fillers;
};

/// Whether the socket is connected to the port on this machine.
bool ConnectTo(int socket, int port)
{
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// A socket connected to the port on this machine, or -1.
int Connect(int port)
{
    const int connected = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connected >= 0 && !ConnectTo(connected, port)) {
        close(connected);
        return -1;
    }
    return connected;
}

/// A client that holds a connection to the server and sends what it is told, byte for byte.
class RawClient
{
public:
    explicit RawClient(int port) : _socket(Connect(port)) { EXPECT_GE(_socket, 0); }

    /// Its socket is made now, and connects later (`ConnectLater`), taking no descriptor then.
    RawClient() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) { EXPECT_GE(_socket, 0); }

    ~RawClient() { close(_socket); }

    void ConnectLater(int port) const { EXPECT_TRUE(ConnectTo(_socket, port)); }

    RawClient(RawClient&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

    void Send(std::string_view text) const { send(_socket, text.data(), text.size(), MSG_NOSIGNAL); }
    int Socket() const { return _socket; }

    /// Whether the server has sent anything, or closed the connection, that is still to be taken in.
    bool HasHeard() const
    {
        pollfd watch = {.fd = _socket, .events = POLLIN};
        return poll(&watch, 1, 0) > 0;
    }

    /// Whether the server closed the connection within `limit`, having said nothing or something.
    bool IsClosedWithin(std::chrono::milliseconds limit) const
    {
        const Clock::time_point deadline = Clock::now() + limit;
        char bytes[4096];
        while (Clock::now() < deadline) {
            pollfd watch = {.fd = _socket, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (poll(&watch, 1, static_cast<int>(left.count())) > 0 && recv(_socket, bytes, sizeof bytes, 0) <= 0) {
                return true;
            }
        }
        return false;
    }

private:
    int _socket;
};

/// All that the server sends until it closes the connection, or nothing when it says nothing for too long. The server
/// closes its socket before the client hears the end, so its descriptor is free by then.
std::string WholeAnswerTo(const RawClient& client)
{
    std::string answer;
    char bytes[256];
    pollfd watch = {.fd = client.Socket(), .events = POLLIN};
    while (poll(&watch, 1, std::chrono::milliseconds(Testing::NEVER).count()) == 1) {
        const ssize_t count = recv(client.Socket(), bytes, sizeof bytes, 0);
        if (count <= 0) {
            break;
        }
        answer.append(bytes, static_cast<size_t>(count));
    }
    return answer;
}

/// The body of the answer, or nothing when the server hung up without one.
std::string BodyOf(const RawClient& client)
{
    const std::string answer = WholeAnswerTo(client);
    const size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? "" : answer.substr(body + 4);
}

/// A TLS client that sends each of its flights when it is told, so that its handshake can take its time.
class SlowSecureClient
{
public:
    explicit SlowSecureClient(int port) : _raw(port), _session(SSL_new(Context()), &SSL_free)
    {
        // The session reads and writes memory; the test moves the bytes.
        SSL_set_bio(_session.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_connect_state(_session.get());
    }

    /// Takes in what the server has sent within `limit`, goes as far as it can with the handshake, and sends what that
    /// gives, with `request` if that ends the handshake, so that the server reads them together. False once the server
    /// has hung up.
    bool Step(std::chrono::milliseconds limit = std::chrono::milliseconds(200), std::string_view request = {})
    {
        const bool isOpen = Receive(limit);
        SSL_do_handshake(_session.get());
        if (IsShaken()) {
            Write(request);
        }
        Flush();
        return isOpen;
    }

    /// Steps until the handshake is done, however long the server takes over each flight, and sends `request` with
    /// its last flight. False once the server has hung up.
    bool ShakeHands(std::string_view request = {})
    {
        Begin();
        Flush();
        bool isHungUp = false;
        // Each step waits for the server's next flight.
        Testing::Eventually([&] { return isHungUp || IsShaken(); },
                            [&] { isHungUp = !Step(std::chrono::milliseconds(200), request); });
        return !isHungUp && IsShaken();
    }

    /// Writes the first flight, or the next, without sending it yet (`Flush`).
    void Begin() { SSL_do_handshake(_session.get()); }

    /// Sends what the session has written.
    void Flush()
    {
        char bytes[16384];
        for (int count; (count = BIO_read(SSL_get_wbio(_session.get()), bytes, sizeof bytes)) > 0;) {
            _raw.Send(std::string_view(bytes, static_cast<size_t>(count)));
        }
    }

    /// Whether the server has sent bytes that are still to be taken in; a connection that it closed has none.
    bool IsAnswered() const
    {
        char byte = 0;
        return recv(_raw.Socket(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    /// Sends part of a request, or all of it.
    void Send(std::string_view text)
    {
        Write(text);
        Flush();
    }

    /// Sends a request, or its end, and gives the beginning of the answer, or nothing once the server has hung up.
    std::string Ask(std::string_view request)
    {
        Send(request);
        std::string answer(4096, '\0');
        const Clock::time_point deadline = Clock::now() + Testing::NEVER;
        while (Clock::now() < deadline && Receive(std::chrono::milliseconds(100))) {
            const int count = SSL_read(_session.get(), answer.data(), static_cast<int>(answer.size()));
            if (count > 0) {
                return answer.substr(0, static_cast<size_t>(count));
            }
        }
        return "";
    }

private:
    bool IsShaken() const { return SSL_is_init_finished(_session.get()) == 1; }

    /// Writes part of a request without sending it yet (`Flush`).
    void Write(std::string_view text)
    {
        if (!text.empty()) {
            SSL_write(_session.get(), text.data(), static_cast<int>(text.size()));
        }
    }

    /// One for every client, as making one takes far longer than a first flight: a storm of clients is made quickly
    /// enough that the connections made before it are not yet quiet.
    static SSL_CTX* Context()
    {
        static const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                               &SSL_CTX_free);
        return context.get();
    }

    bool Receive(std::chrono::milliseconds limit)
    {
        pollfd watch = {.fd = _raw.Socket(), .events = POLLIN};
        if (poll(&watch, 1, static_cast<int>(limit.count())) <= 0) {
            return true;
        }
        char bytes[16384];
        const ssize_t count = recv(_raw.Socket(), bytes, sizeof bytes, 0);
        if (count <= 0) {
            return false;
        }
        BIO_write(SSL_get_rbio(_session.get()), bytes, static_cast<int>(count));
        return true;
    }

    RawClient _raw;
    std::unique_ptr<SSL, decltype(&SSL_free)> _session;
};

class ListenerTest : public Testing::ServedGameTest
{
protected:
    /// "http://127.0.0.1:4711/"
    static int Port() { return PortOf(Server().Url()); }

    /// A login's form, and its signature.
    std::pair<std::string, std::string> SignedLogin()
    {
        // The server's clock is the test's, which it is told of here.
        Server();
        const std::string body = fmt::format("guid={}&timestamp={}", GUID, TestClock().UtcNow().ToUnixSeconds());
        return {body, Base64::Encode(Crypto::HmacSha256(Global<DeploymentSettings>().signingKey, body))};
    }

    /// A login's request whole, as a raw client sends it.
    std::string LoginRequest()
    {
        const auto [body, signature] = SignedLogin();
        return fmt::format("POST /api/login HTTP/1.1\r\nHost: x\r\nSignature: {}\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Length: {}\r\n\r\n{}",
                           signature, body.size(), body);
    }

    /// Logs in over a connection of its own: whether the login was answered. The server has closed the connection by
    /// then, so a cap on the descriptors made next leaves it no more room than the cap says (`DescriptorCap`).
    bool LogIn()
    {
        const RawClient client(Port());
        client.Send(LoginRequest());
        return WholeAnswerTo(client).starts_with("HTTP/1.1 200 ");
    }

    /// Registers an installation for push over a connection of its own, which the server has closed by then: its
    /// token.
    std::string RegisterForPush()
    {
        constexpr std::string_view INSTALLATION = R"({"installation": "holder"})";
        const RawClient client(Port());
        client.Send(fmt::format("POST {}register HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                                "Content-Length: {}\r\n\r\n{}",
                                PushRoutes::PREFIX, INSTALLATION.size(), INSTALLATION));
        const std::string body = BodyOf(client);
        return body.empty() ? "" : Json::Parse(body).At("token").AsText();
    }
};

TEST_F(ListenerTest, HeldPushPollsNeverDelayALogin)
{
    const std::string token = RegisterForPush();
    const std::string poll = fmt::format("GET {}messages?token={}&after=0&wait={} HTTP/1.1\r\nHost: x\r\n\r\n",
                                         PushRoutes::PREFIX, token, PushRoutes::MAX_HOLD_SECONDS);
    std::vector<RawClient> holders;
    for (int index = 0; index < 100; ++index) {
        holders.emplace_back(Port()).Send(poll);
    }
    // The login is answered while each poll is held, far longer than a login takes: it waited for none of them.
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(std::ranges::count_if(holders, &RawClient::HasHeard), 0);
}

TEST_F(ListenerTest, IdleAndSlowConnectionsNeverDelayALoginAndAreClosed)
{
    for (const size_t count : {300, 2'000, 10'000}) {
        SCOPED_TRACE(count);
        if (!Testing::MayOpen(count)) {
            GTEST_SKIP() << "The process may not hold " << count << " connections";
        }
        // A process nearby opens them while the game logs in, and holds them.
        std::atomic<bool> isFloodOpen = false;
        std::atomic<bool> isDone = false;
        std::thread flood([&, port = Port()] {
            std::vector<RawClient> idle;
            for (size_t index = 0; index < count; ++index) {
                idle.emplace_back(port);
                // Some begin a request and never end it.
                if (index % 3 == 0) {
                    idle.back().Send(HALF_SENT);
                }
            }
            isFloodOpen = true;
            while (!isDone) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        constexpr int MOST_LOGINS = 40;
        int logins = 0;
        int answered = 0;
        for (; logins < MOST_LOGINS && (!isFloodOpen || logins < 3); ++logins) {
            answered += LogIn() ? 1 : 0;
        }
        isDone = true;
        flood.join();
        EXPECT_EQ(answered, logins);
    }

    // One that says nothing at all is hung up on soon after.
    const RawClient silent(Port());
    EXPECT_TRUE(silent.IsClosedWithin(Testing::NEVER));
}

TEST_F(ListenerTest, AHandshakeThatTakesItsTimeIsNotTakenForSilence)
{
    const std::string& chatUrl = Server().ChatUrl();
    SlowSecureClient client(PortOf(chatUrl));
    // Each flight comes well within the quiet time, and the whole handshake takes longer than it.
    const auto pause = std::chrono::milliseconds(HttpListener::QUIET_SECONDS * 600);
    ASSERT_TRUE(client.Step());
    std::this_thread::sleep_for(pause);
    ASSERT_TRUE(client.Step());
    std::this_thread::sleep_for(pause);
    EXPECT_THAT(client.Ask("GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n"), testing::StartsWith("HTTP/1.1 404"));
    console.Take("The server refused GET /nothing");
}

TEST_F(ListenerTest, AnUnfitCertificateRefusesEverySecureConnection)
{
    HttpListener listener(0, {.certificate = "not a certificate", .privateKey = "nor a key"});
    listener.Start([](const HttpMessage&, HeldPolls&) { return HttpResponse{.status = 200}; },
                   [](const HttpMessage&) { return HttpLane::SERVICE; });
    const int port = PortOf(listener.Url());
    for (int attempt = 0; attempt < 2; ++attempt) {
        const RawClient client(port);
        EXPECT_TRUE(client.IsClosedWithin(Testing::NEVER));
        console.Take("A secure connection is refused: The server's certificate cannot be used");
    }
}

/// A listener that answers every request with 200, and whose threads can be kept from their work, as a loaded machine
/// may keep them: a request for "/slow", which its sorter takes its time over, holds the thread that sorts it until
/// Free. A plain one's is the reading thread (`HoldUp`); a secure one sorts a request that came with the end of its
/// handshake on the thread that made the handshake.
class HeldUpListener
{
public:
    static constexpr std::string_view SLOW = "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n";

    HeldUpListener() : HeldUpListener(HttpListener(0)) {}

    explicit HeldUpListener(const Crypto::Certificate& certificate) : HeldUpListener(HttpListener(0, certificate)) {}

    ~HeldUpListener() { Free(); }

    int Port() const { return PortOf(_listener.Url()); }

    void HoldUp()
    {
        _busy.emplace(Port()).Send(SLOW);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    void Free() { _free.Open(); }

    /// The threads held now.
    size_t Held() const { return _held; }

private:
    explicit HeldUpListener(HttpListener listener) : _listener(std::move(listener))
    {
        _listener.Start([](const HttpMessage&, HeldPolls&) { return HttpResponse{.status = 200, .body = "done"}; },
                        [this](const HttpMessage& request) {
                            if (request.url == "/slow") {
                                ++_held;
                                _free.Wait();
                                --_held;
                            }
                            return HttpLane::SERVICE;
                        });
    }

    Gate _free;
    std::optional<RawClient> _busy;
    std::atomic<size_t> _held = 0;
    /// Last, so that it ends first, while its sorter may still wait.
    HttpListener _listener;
};

/// The beginning of the answer, or nothing when the server hung up without one.
std::string AnswerTo(const RawClient& client)
{
    pollfd watch = {.fd = client.Socket(), .events = POLLIN};
    char bytes[64] = {};
    if (poll(&watch, 1, std::chrono::milliseconds(Testing::NEVER).count()) != 1 ||
        recv(client.Socket(), bytes, sizeof bytes - 1, 0) <= 0) {
        return "";
    }
    return bytes;
}

// Each handshake's first step costs the server a key exchange and a signature. Many of them at once, as held polls make
// when a write answers them all and they come again, hold up no request that has come whole: it is read, and answered,
// while every one of those handshakes is still to be made, however long each of them takes. Here they take as long as
// the test wants, whatever the client's key exchange costs: each thread that makes them is held by a request that came
// with the end of a handshake, whose sorting waits.
TEST_F(ListenerTest, AStormOfHandshakesHoldsUpNoRequestThatHasComeWhole)
{
    constexpr size_t STORM = 200;
    ASSERT_TRUE(Testing::MayOpen(2 * STORM));
    HeldUpListener listener(Crypto::GenerateSelfSignedCertificate("127.0.0.1"));
    constexpr std::string_view REQUEST = "GET /quick HTTP/1.1\r\nHost: x\r\n\r\n";
    SlowSecureClient honest(listener.Port());
    ASSERT_TRUE(honest.ShakeHands());
    // The honest request's head comes a byte at a time while the threads are held and the storm is made, so that the
    // connection is never quiet however long that takes on a loaded machine; its blank line comes last.
    size_t sent = 0;
    const auto sendAByte = [&] {
        if (sent + 4 < REQUEST.size()) {
            honest.Send(REQUEST.substr(sent++, 1));
        }
    };
    std::vector<SlowSecureClient> holders;
    for (size_t thread = 0; thread < HttpListener::HANDSHAKE_THREADS; ++thread) {
        ASSERT_TRUE(holders.emplace_back(listener.Port()).ShakeHands(HeldUpListener::SLOW))
            << "a handshake held up by the request that came with another's end";
        sendAByte();
    }
    ASSERT_TRUE(Testing::Eventually([&] { return listener.Held() == HttpListener::HANDSHAKE_THREADS; }));
    std::vector<SlowSecureClient> storm;
    storm.reserve(STORM);
    for (size_t client = 0; client < STORM; ++client) {
        storm.emplace_back(listener.Port()).Begin();
        if (client % 8 == 0) {
            sendAByte();
        }
    }
    // Taken in by the server, and well within the quiet time of the honest connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Every first flight, then the end of the honest request.
    for (SlowSecureClient& client : storm) {
        client.Flush();
    }
    EXPECT_THAT(honest.Ask(REQUEST.substr(sent)), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(std::ranges::count_if(storm, &SlowSecureClient::IsAnswered), 0)
        << "handshakes made before the request that came after them";
    // They waited for a thread, and each is made once one is free.
    listener.Free();
    EXPECT_TRUE(Testing::Eventually([&] { return std::ranges::all_of(storm, &SlowSecureClient::IsAnswered); }));
}

// Held all at once, requests that never end leave no connection that has sent nothing but a login's own, which
// has only just connected: its client says its first words a moment later, as a loaded machine may have it do.
TEST_F(ListenerTest, ALoginIsAnsweredWhileAFloodOfRequestsThatNeverEndIsHeld)
{
    for (const size_t count : {300, 2'000}) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(Testing::MayOpen(count));
        std::vector<RawClient> flood;
        for (size_t index = 0; index < count; ++index) {
            flood.emplace_back(Port()).Send(HALF_SENT);
        }
        const std::string login = LoginRequest();
        // Within the quiet time, so that the server still holds the flood.
        for (int player = 0; player < 5; ++player) {
            const RawClient client(Port());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            client.Send(login);
            EXPECT_THAT(AnswerTo(client), testing::StartsWith("HTTP/1.1 200 ")) << player;
        }
    }
}

// While the reading thread is held up, a client sends its whole request, and then a flood connects: past the most
// connections the server keeps, some must go.
TEST(BusyListenerTest, AWholeRequestOutlastsAFloodOfConnectionsThatSayNothingOrNeverEnd)
{
    struct Flood
    {
        size_t silent;
        size_t halfSent;
    };
    for (const Flood flood : {Flood{300, 0}, Flood{0, 300}, Flood{1'000, 1'000}}) {
        SCOPED_TRACE(testing::Message() << flood.silent << " silent, " << flood.halfSent << " half-sent");
        ASSERT_TRUE(Testing::MayOpen(flood.silent + flood.halfSent));
        HeldUpListener listener;
        listener.HoldUp();
        const RawClient whole(listener.Port());
        whole.Send("GET /quick HTTP/1.1\r\nHost: x\r\n\r\n");
        std::vector<RawClient> idle;
        for (size_t index = 0; index < flood.silent + flood.halfSent; ++index) {
            idle.emplace_back(listener.Port());
            if (index < flood.halfSent) {
                idle.back().Send(HALF_SENT);
            }
        }
        listener.Free();
        EXPECT_THAT(AnswerTo(whole), testing::StartsWith("HTTP/1.1 200 "));
    }
}

// Past what the process may open, a connection that has sent nothing makes room for the next, rather than every other
// waiting until the silent ones time out, a few at a time.
TEST(BusyListenerTest, AProcessOutOfDescriptorsLetsASilentConnectionGoForTheNext)
{
    constexpr size_t SILENT = 40;
    constexpr int ROOM = 4;
    HeldUpListener listener;
    listener.HoldUp();
    std::vector<RawClient> silent;
    for (size_t index = 0; index < SILENT; ++index) {
        silent.emplace_back(listener.Port());
    }
    const RawClient whole(listener.Port());
    whole.Send("GET /quick HTTP/1.1\r\nHost: x\r\n\r\n");
    const DescriptorCap cap(ROOM);
    listener.Free();
    EXPECT_THAT(AnswerTo(whole), testing::StartsWith("HTTP/1.1 200 "));
}

// With the process out of descriptors but one, as when held polls take all the others, clients that connect together
// wait in the queue and are answered in turn: none is taken in only to be let go for the next.
TEST(BusyListenerTest, AProcessOutOfDescriptorsKeepsNewConnectionsWaiting)
{
    constexpr int CLIENTS = 10;
    HeldUpListener listener;
    listener.HoldUp();
    // Room for the clients' own sockets, and the server's side of one of them.
    const DescriptorCap cap(CLIENTS + 1);
    std::vector<RawClient> clients;
    for (int client = 0; client < CLIENTS; ++client) {
        clients.emplace_back(listener.Port()).Send("GET /quick HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    listener.Free();
    for (const RawClient& client : clients) {
        EXPECT_THAT(AnswerTo(client), testing::StartsWith("HTTP/1.1 200 "));
    }
}

// The reading thread can be kept from its sockets for a while: by many handshakes at once on a loaded machine, or
// here by a sorter that takes its time. A client that spoke meanwhile was not silent.
TEST(BusyListenerTest, AClientHeardWhileTheReaderWasBusyIsAnswered)
{
    const auto quiet = std::chrono::seconds(HttpListener::QUIET_SECONDS);
    HttpListener listener(0);
    listener.Start([](const HttpMessage&, HeldPolls&) { return HttpResponse{.status = 200, .body = "done"}; },
                   [&](const HttpMessage& request) {
                       if (request.url == "/slow") {
                           std::this_thread::sleep_for(quiet + std::chrono::seconds(1));
                       }
                       return HttpLane::SERVICE;
                   });
    const int port = PortOf(listener.Url());

    const RawClient waiting(port);
    waiting.Send("GET /quick HTTP/1.1\r\nHost: x\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const RawClient busy(port);
    busy.Send("GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
    std::this_thread::sleep_for(quiet / 2);
    waiting.Send("\r\n");

    char bytes[64] = {};
    ASSERT_GT(recv(waiting.Socket(), bytes, sizeof bytes - 1, 0), 0);
    EXPECT_THAT(std::string(bytes), testing::StartsWith("HTTP/1.1 200 "));
}

/// A listener whose every request is a poll, held until Release among the listener's polls, and answered with whether
/// it was.
class PollingListener
{
public:
    PollingListener()
    {
        _listener.Start(
            [this](const HttpMessage&, HeldPolls& polls) {
                const HeldPolls::Hold hold(polls);
                if (hold.IsHeld()) {
                    ++_held;
                    _release.WaitFor(std::chrono::seconds(30));
                }
                return HttpResponse{.status = 200, .body = hold.IsHeld() ? "held" : "at once"};
            },
            [](const HttpMessage&) { return HttpLane::LONG_POLL; });
    }

    ~PollingListener() { Release(); }

    int Port() const { return PortOf(_listener.Url()); }

    void Release() { _release.Open(); }

    /// Those held so far.
    size_t Held() const { return _held; }

private:
    Gate _release;
    std::atomic<size_t> _held = 0;
    /// Last, so that it ends first, while its polls may still wait.
    HttpListener _listener{0};
};

// Polls of two kinds fill one listener's places between them, while another listener holds its own.
TEST(ListenerPollsTest, EveryPollThatAListenerServesSharesItsCountAndNoOther)
{
    ASSERT_TRUE(Testing::MayOpen(2 * HttpListener::MOST_HELD_POLLS));
    PollingListener one;
    PollingListener other;
    std::vector<RawClient> held;
    for (size_t index = 0; index < HttpListener::MOST_HELD_POLLS; ++index) {
        held.emplace_back(one.Port())
            .Send(index % 2 == 0 ? "GET /chat HTTP/1.1\r\nHost: x\r\n\r\n" : "GET /push HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    // Once all are held, each kind past them is answered at once.
    Testing::Eventually([&] { return one.Held() >= HttpListener::MOST_HELD_POLLS; });
    ASSERT_EQ(one.Held(), HttpListener::MOST_HELD_POLLS);
    for (const std::string_view kind : {"/chat", "/push"}) {
        const RawClient past(one.Port());
        past.Send(fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", kind));
        EXPECT_EQ(BodyOf(past), "at once") << kind;
    }
    const RawClient elsewhere(other.Port());
    elsewhere.Send("GET /chat HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_FALSE(elsewhere.IsClosedWithin(std::chrono::milliseconds(300)));
    other.Release();
    EXPECT_EQ(BodyOf(elsewhere), "held");
    one.Release();
    EXPECT_EQ(BodyOf(held.front()), "held");
}

// A desktop session's soft limit of 1024 descriptors would run out before the connections that two listeners read.
TEST(ListenerPollsTest, AListenerRaisesTheSoftLimitOfDescriptorsItsBoundsNeed)
{
    rlimit before = {};
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit low = before;
    low.rlim_cur = std::min<rlim_t>(before.rlim_max, 1024);
    setrlimit(RLIMIT_NOFILE, &low);
    {
        const HttpListener listener(0);
        rlimit raised = {};
        getrlimit(RLIMIT_NOFILE, &raised);
        if (before.rlim_max != RLIM_INFINITY && before.rlim_max <= 1024) {
            EXPECT_EQ(raised.rlim_cur, before.rlim_max);
        } else {
            EXPECT_GT(raised.rlim_cur, 2 * 1024 + 2 * HttpListener::LONG_POLL_THREADS);
        }
    }
    setrlimit(RLIMIT_NOFILE, &before);
}

// Out of descriptors, with held push polls taking every one the logins could have, a login waits only for the poll held
// longest to be answered early, with what it would be given at the end of its wait, and no more polls go than the
// logins needed: every other poll is still held once the logins have been answered, and takes the message written
// after them.
TEST_F(ListenerTest, AProcessOutOfDescriptorsAnswersTheOldestHeldPollsEarlyForTheLoginsThatWait)
{
    constexpr size_t POLLS = 40;
    constexpr size_t LOGINS = 5;
    const std::string token = RegisterForPush();
    const std::string poll = fmt::format("GET {}messages?token={}&after=0&wait={} HTTP/1.1\r\nHost: x\r\n\r\n",
                                         PushRoutes::PREFIX, token, PushRoutes::MAX_HOLD_SECONDS);
    Server().tally.Start(PushRoutes::PREFIX);
    std::vector<RawClient> polls;
    for (size_t index = 0; index < POLLS; ++index) {
        polls.emplace_back(Port()).Send(poll);
    }
    // Taken in before this login, which came after them, and each served.
    ASSERT_TRUE(LogIn());
    Testing::Eventually([&] { return Server().tally.Count(PushRoutes::PREFIX) >= static_cast<int>(POLLS); });
    const std::string login = LoginRequest();
    const std::vector<RawClient> logins(LOGINS);
    {
        // The server has no room for the logins but what the polls and the logins answered give back.
        const DescriptorCap cap(0);
        for (const RawClient& client : logins) {
            client.ConnectLater(Port());
            client.Send(login);
            EXPECT_THAT(AnswerTo(client), testing::StartsWith("HTTP/1.1 200 "));
        }
    }
    Server().Push().Push(token, Json::Members{{"title", "After the logins"}}, nullptr);
    size_t early = 0;
    for (const RawClient& client : polls) {
        const std::string body = BodyOf(client);
        const bool isEarly = body == "[]";
        early += isEarly ? 1 : 0;
        EXPECT_TRUE(isEarly || body.find("After the logins") != std::string::npos) << body;
    }
    EXPECT_GE(early, 1);
    EXPECT_LE(early, LOGINS);
}

/// Push polls that each ask again as soon as they are answered with nothing, as the game's poller does, on a thread of
/// their own, until one brings a message. The sockets of every poll that each may send are made at once, and those
/// answered stay open, so that the process holds as many descriptors all along, whatever the server takes of those
/// it is let free.
class RepeatingPolls
{
public:
    RepeatingPolls(int port, std::string request, size_t count, size_t mostOfEach)
        : _port(port), _request(std::move(request)), _pollers(count)
    {
        for (Poller& poller : _pollers) {
            poller.sockets.resize(mostOfEach);
        }
        _thread = std::thread([this] { Run(); });
    }

    ~RepeatingPolls()
    {
        _isDone = true;
        _thread.join();
    }

    /// Sends the first poll of `count` more of the pollers.
    void Begin(size_t count) { _begun += count; }

    /// Polls answered with nothing, as a poll let go is: none is held to the end of its wait within a test.
    size_t Empty() const { return _empty; }

    /// The pollers that have had the message.
    size_t Told() const { return _told; }

    /// Whether one was answered with nothing more often than it may ask.
    bool HasRunOut() const { return _hasRunOut; }

private:
    struct Poller
    {
        std::vector<RawClient> sockets;
        size_t sent = 0;
        std::string answer;
        /// Once it has had the message, or asked as often as it may.
        bool isOver = false;
    };

    void Run()
    {
        size_t started = 0;
        std::vector<pollfd> watches;
        while (!_isDone) {
            for (; started < std::min<size_t>(_begun, _pollers.size()); ++started) {
                Send(_pollers[started]);
            }
            watches.clear();
            for (size_t index = 0; index < started; ++index) {
                const Poller& poller = _pollers[index];
                watches.push_back(
                    {.fd = poller.isOver ? -1 : poller.sockets[poller.sent - 1].Socket(), .events = POLLIN});
            }
            poll(watches.data(), watches.size(), 10);
            for (size_t index = 0; index < started; ++index) {
                if (watches[index].revents != 0) {
                    Receive(_pollers[index]);
                }
            }
        }
    }

    void Send(Poller& poller)
    {
        if (poller.sent == poller.sockets.size()) {
            _hasRunOut = true;
            poller.isOver = true;
            return;
        }
        const RawClient& client = poller.sockets[poller.sent++];
        client.ConnectLater(_port);
        client.Send(_request);
        poller.answer.clear();
    }

    /// Once the server has closed the connection, the answer is whole.
    void Receive(Poller& poller)
    {
        char bytes[4096];
        const ssize_t count = recv(poller.sockets[poller.sent - 1].Socket(), bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0) {
            poller.answer.append(bytes, static_cast<size_t>(count));
            return;
        }
        if (poller.answer.ends_with("\r\n\r\n[]")) {
            ++_empty;
            Send(poller);
            return;
        }
        poller.isOver = true;
        ++_told;
    }

    const int _port;
    const std::string _request;
    std::vector<Poller> _pollers;
    std::atomic<size_t> _begun = 0;
    std::atomic<size_t> _empty = 0;
    std::atomic<size_t> _told = 0;
    std::atomic<bool> _hasRunOut = false;
    std::atomic<bool> _isDone = false;
    std::thread _thread;
};

// Out of descriptors, held push polls that come again at once let no poll go for each other: a poll let go for one that
// waits comes again and waits in turn, until a descriptor is free. Only the connections that are not the repeats of
// polls make room, each at once: here the polls that had no descriptor before they were first held, and a login whose
// client pauses between connecting and its first byte, which is answered.
TEST_F(ListenerTest, AProcessOutOfDescriptorsLetsNoPollGoForTheRepeatsOfPollsAndAnswersALoginThatPauses)
{
    constexpr size_t HELD = 40;
    constexpr size_t WAITING = 2;
    constexpr size_t MOST_OF_EACH = 10;
    ASSERT_TRUE(Testing::MayOpen(2 * (HELD + WAITING) * MOST_OF_EACH));
    const std::string token = RegisterForPush();
    const std::string poll = fmt::format("GET {}messages?token={}&after=0&wait={} HTTP/1.1\r\nHost: x\r\n\r\n",
                                         PushRoutes::PREFIX, token, PushRoutes::MAX_HOLD_SECONDS);
    // The players' file is open once a login has been made.
    ASSERT_TRUE(LogIn());
    const std::string login = LoginRequest();
    const RawClient pausing;
    RepeatingPolls polls(Port(), poll, HELD + WAITING, MOST_OF_EACH);
    Server().tally.Start(PushRoutes::PREFIX);
    polls.Begin(HELD);
    Testing::Eventually([&] { return Server().tally.Count(PushRoutes::PREFIX) >= static_cast<int>(HELD); });
    {
        const DescriptorCap cap(0);
        polls.Begin(WAITING);
        pausing.ConnectLater(Port());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pausing.Send(login);
        EXPECT_THAT(AnswerTo(pausing), testing::StartsWith("HTTP/1.1 200 "));
        Server().Push().Push(token, Json::Members{{"title", "After the login"}}, nullptr);
        Testing::Eventually([&] { return polls.Told() >= HELD + WAITING || polls.HasRunOut(); });
    }
    EXPECT_EQ(polls.Told(), HELD + WAITING);
    EXPECT_FALSE(polls.HasRunOut());
    // One for each that waited, and for the login one for each repeat queued before it, and for itself.
    EXPECT_LE(polls.Empty(), 2 * WAITING + 1);
}

/// A listener whose requests for "/poll" are polls, held among its polls until Release, and answered "[]" when they
/// are let go early, as a push poll is; it answers any other request at once with "done".
class HoldingListener
{
public:
    HoldingListener()
    {
        _listener.Start([this](const HttpMessage& request, HeldPolls& polls) { return Answer(request, polls); },
                        [](const HttpMessage& request) {
                            return request.url == "/poll" ? HttpLane::LONG_POLL : HttpLane::SERVICE;
                        });
    }

    ~HoldingListener() { Release(); }

    int Port() const { return PortOf(_listener.Url()); }

    void Release()
    {
        {
            const std::scoped_lock lock(_mutex);
            _isReleased = true;
        }
        _released.notify_all();
    }

    /// The polls held so far, repeats among them.
    size_t Held() const { return _held; }

private:
    HttpResponse Answer(const HttpMessage& request, HeldPolls& polls)
    {
        if (request.url != "/poll") {
            return {.status = 200, .body = "done"};
        }
        const HeldPolls::Hold hold(polls);
        if (!hold.IsHeld()) {
            return {.status = 200, .body = "[]"};
        }
        ++_held;
        std::unique_lock lock(_mutex);
        const bool isReleased = _released.wait(lock, hold.StopToken(), [this] { return _isReleased; });
        return {.status = 200, .body = isReleased ? "held" : "[]"};
    }

    std::mutex _mutex;
    std::condition_variable_any _released;
    bool _isReleased = false;
    std::atomic<size_t> _held = 0;
    /// Last, so that it ends first, while its polls may still wait.
    HttpListener _listener{0};
};

// Out of descriptors, the poll held longest in the process is another listener's, whose client asks again at once and
// queues there for the descriptor that the poll's answer gives back: the descriptor goes to the listener that let the
// poll go, for the request that waits in its queue, and the repeat waits until one is free. So one poll goes for each
// request, and none of the repeats takes the room that the next request is let in by.
TEST(ListenerPollsTest, AProcessOutOfDescriptorsGivesTheRoomOfAPollLetGoToTheListenerThatLetItGo)
{
    constexpr size_t HELD = 10;
    constexpr size_t MOST_OF_EACH = 4;
    constexpr size_t REQUESTS = 3;
    ASSERT_TRUE(Testing::MayOpen(HELD * MOST_OF_EACH + REQUESTS));
    HoldingListener game;
    HoldingListener chat;
    RepeatingPolls polls(game.Port(), "GET /poll HTTP/1.1\r\nHost: x\r\n\r\n", HELD, MOST_OF_EACH);
    polls.Begin(HELD);
    Testing::Eventually([&] { return game.Held() >= HELD; });
    const std::vector<RawClient> requests(REQUESTS);
    {
        const DescriptorCap cap(0);
        for (size_t answered = 0; answered < REQUESTS; ++answered) {
            const RawClient& request = requests[answered];
            request.ConnectLater(chat.Port());
            request.Send("GET /quick HTTP/1.1\r\nHost: x\r\n\r\n");
            EXPECT_EQ(BodyOf(request), "done");
            // The repeat of the poll let go takes the descriptor that the request's answer gave back.
            Testing::Eventually([&] { return game.Held() >= HELD + answered + 1 || polls.HasRunOut(); });
        }
    }
    EXPECT_EQ(polls.Empty(), REQUESTS);
    EXPECT_FALSE(polls.HasRunOut());
}

TEST_F(ListenerTest, ARequestThatBreaksTheRulesIsRefusedAndTheServerGoesOn)
{
    const std::pair<std::string, int> cases[] = {
        {"BREW /api/login HTTP/1.1\r\n\r\n", 405},
        {"GET api/login HTTP/1.1\r\n\r\n", 400},
        {"GET /api/login HTTP/1.1\r\nNo colon\r\n\r\n", 400},
        {"POST /api/login HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", 413},
        {"POST /api/login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"POST /api/login HTTP/1.1\r\nContent-Length: 9\r\nContent-Length: 4\r\n\r\nguid=1234", 400},
        {"POST /api/login HTTP/1.1\r\nContent-Length: 4, 9\r\n\r\nguid=1234", 400},
        {"GET /" + std::string(IncomingRequest::MAX_HEAD_BYTES, 'a') + " HTTP/1.1\r\n\r\n", 431},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(status);
        const RawClient client(Port());
        client.Send(request);
        char bytes[64] = {};
        ASSERT_GT(recv(client.Socket(), bytes, sizeof bytes - 1, 0), 0);
        EXPECT_THAT(std::string(bytes), testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)));
    }
    EXPECT_TRUE(LogIn());
}

TEST_F(ListenerTest, AClientThatWaitsToSendItsBodyIsToldToGoOn)
{
    const RawClient client(Port());
    client.Send("POST /api/login HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 9\r\n\r\n");
    char bytes[256] = {};
    ASSERT_GT(recv(client.Socket(), bytes, sizeof bytes - 1, 0), 0);
    EXPECT_EQ(std::string(bytes), "HTTP/1.1 100 Continue\r\n\r\n");

    // Unsigned, the login is refused: what counts is that it is answered.
    client.Send("guid=1234");
    std::fill(std::begin(bytes), std::end(bytes), 0);
    ASSERT_GT(recv(client.Socket(), bytes, sizeof bytes - 1, 0), 0);
    EXPECT_THAT(std::string(bytes), testing::StartsWith("HTTP/1.1 403 Forbidden\r\n"));
}

/// What each connection of a flood sends.
enum class FloodKind
{
    IDLE,      ///< nothing
    HALF_SENT, ///< the head of a request and the beginning of its body, and then nothing
    DRIP_FED,  ///< a head, a byte every half second, that would take far longer than the server waits to come whole
    CHURNED,   ///< nothing, and it is closed and opened again within a second
};

/// A process nearby that keeps `count` connections to the server open, on a thread of its own, for as long as it
/// lives: each one that the server closes is opened again at once, as a flood that means harm would have it.
class Flood
{
public:
    Flood(int port, FloodKind kind, size_t count) : _port(port), _kind(kind), _count(count)
    {
        _thread = std::thread([this] { Run(); });
    }

    ~Flood()
    {
        _isDone = true;
        _thread.join();
    }

    /// Once every connection has been opened once.
    bool IsOpen() const { return _isOpen; }

private:
    struct Connection
    {
        int socket = -1;
        Clock::time_point opened;
        size_t dripped = 0;
    };

    static constexpr auto DRIP_INTERVAL = std::chrono::milliseconds(500);
    static constexpr std::string_view DRIP = "POST /api/login HTTP/1.1\r\nHost: x\r\nX-Padding: "
                                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n\r\n";

    void Run()
    {
        std::vector<Connection> connections(_count);
        for (size_t index = 0; index < _count && !_isDone; ++index) {
            Open(connections[index]);
        }
        _isOpen = true;
        std::vector<pollfd> watches(_count);
        Clock::time_point nextDrip = Clock::now() + DRIP_INTERVAL;
        while (!_isDone) {
            for (size_t index = 0; index < _count; ++index) {
                watches[index] = {.fd = connections[index].socket, .events = POLLIN};
            }
            poll(watches.data(), watches.size(), 10);
            const Clock::time_point now = Clock::now();
            const bool isDripping = _kind == FloodKind::DRIP_FED && now >= nextDrip;
            for (size_t index = 0; index < _count; ++index) {
                Connection& connection = connections[index];
                if (watches[index].revents != 0 || connection.socket < 0 || IsDueToChurn(connection, index, now)) {
                    Open(connection);
                } else if (isDripping && connection.dripped < DRIP.size()) {
                    send(connection.socket, &DRIP[connection.dripped++], 1, MSG_NOSIGNAL);
                }
            }
            nextDrip = isDripping ? now + DRIP_INTERVAL : nextDrip;
        }
        for (const Connection& connection : connections) {
            close(connection.socket);
        }
    }

    /// Each at an age of its own, all within a second.
    bool IsDueToChurn(const Connection& connection, size_t index, Clock::time_point now) const
    {
        const auto age = std::chrono::milliseconds(250 + static_cast<int>(index % 500));
        return _kind == FloodKind::CHURNED && now - connection.opened >= age;
    }

    void Open(Connection& connection) const
    {
        if (connection.socket >= 0) {
            close(connection.socket);
        }
        connection = {.socket = Connect(_port), .opened = Clock::now()};
        if (_kind == FloodKind::HALF_SENT) {
            send(connection.socket, HALF_SENT.data(), HALF_SENT.size(), MSG_NOSIGNAL);
        }
        if (_kind == FloodKind::DRIP_FED) {
            send(connection.socket, DRIP.data(), 1, MSG_NOSIGNAL);
            connection.dripped = 1;
        }
    }

    const int _port;
    const FloodKind _kind;
    const size_t _count;
    std::atomic<bool> _isOpen = false;
    std::atomic<bool> _isDone = false;
    std::thread _thread;
};

class ListenerFloodTest : public ListenerTest
{
protected:
    /// How long a client that sends its login in two parts waits between its head and its body.
    static constexpr auto BETWEEN_PARTS = std::chrono::milliseconds(300);

    /// Logs in over a connection of its own, the whole request in one write or its body after its head, and gives
    /// whether the login was answered.
    static bool LogIn(int port, const std::string& head, const std::string& body, bool isInTwoParts)
    {
        const RawClient client(port);
        if (isInTwoParts) {
            client.Send(head);
            std::this_thread::sleep_for(BETWEEN_PARTS);
            client.Send(body);
        } else {
            client.Send(head + body);
        }
        pollfd watch = {.fd = client.Socket(), .events = POLLIN};
        char bytes[64] = {};
        const auto bound = std::chrono::duration_cast<std::chrono::milliseconds>(Testing::NEVER).count();
        return poll(&watch, 1, static_cast<int>(bound)) == 1 && recv(client.Socket(), bytes, sizeof bytes - 1, 0) > 0 &&
               std::string_view(bytes).starts_with("HTTP/1.1 200 ");
    }
};

// Connections that say nothing, stop or never end, however many and however often they come again, cost no honest
// login a thing, even one whose body comes some time after its head.
TEST_F(ListenerFloodTest, NoFloodDropsALoginSentWholeOrInTwoParts)
{
    constexpr int CLIENTS = 10;
    constexpr int WHOLE_OF_EACH = 20;
    constexpr int IN_TWO_PARTS_OF_EACH = 5;
    const auto [body, signature] = SignedLogin();
    const std::string head = fmt::format("POST /api/login HTTP/1.1\r\nHost: x\r\nSignature: {}\r\n"
                                         "Content-Type: application/x-www-form-urlencoded\r\n"
                                         "Content-Length: {}\r\n\r\n",
                                         signature, body.size());
    for (const size_t count : {300, 2'000, 10'000}) {
        ASSERT_TRUE(Testing::MayOpen(count + CLIENTS)) << count;
        for (const auto& [kind, name] :
             {std::pair{FloodKind::IDLE, "idle"}, std::pair{FloodKind::HALF_SENT, "half-sent"},
              std::pair{FloodKind::DRIP_FED, "drip-fed"}, std::pair{FloodKind::CHURNED, "churned"}}) {
            SCOPED_TRACE(testing::Message() << count << " " << name << " connections");
            const Flood flood(Port(), kind, count);
            while (!flood.IsOpen()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::atomic<int> wholeDropped = 0;
            std::atomic<int> inTwoPartsDropped = 0;
            std::vector<std::thread> clients;
            for (int client = 0; client < CLIENTS; ++client) {
                clients.emplace_back([&, port = Port()] {
                    // The logins in two parts among the others, so that each meets the flood at its height.
                    for (int login = 0; login < WHOLE_OF_EACH + IN_TWO_PARTS_OF_EACH; ++login) {
                        const bool isInTwoParts = login % 5 == 0;
                        if (!LogIn(port, head, body, isInTwoParts)) {
                            ++(isInTwoParts ? inTwoPartsDropped : wholeDropped);
                        }
                    }
                });
            }
            for (std::thread& client : clients) {
                client.join();
            }
            EXPECT_EQ(wholeDropped, 0);
            EXPECT_EQ(inTwoPartsDropped, 0);
        }
    }
}

} // namespace
} // namespace GameServer
