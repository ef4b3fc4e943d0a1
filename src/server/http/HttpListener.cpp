#include "server/http/HttpListener.h"

#include "base/Error.h"
#include "base/log/Console.h"
#include "base/tasks/WorkerPool.h"
#include "server/http/DescriptorRoom.h"
#include "server/http/HttpConnection.h"
#include "server/http/IncomingRequest.h"
#include "server/http/RepeatsToCome.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <future>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace GameServer {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* LOOPBACK = "127.0.0.1";

/// Connections whose requests are still coming. Past it, those that have come least far are let go (`LetGo`). Well
/// above the polls that a listener holds, which all come again at once when a write has answered them.
constexpr size_t MAX_READING_CONNECTIONS = 1024;
static_assert(MAX_READING_CONNECTIONS > 2 * HttpListener::MOST_HELD_POLLS);

/// The most connections taken in at one turn of the reading thread, so that a flood of them cannot keep it from
/// reading those it has. Those past the most are let go at the next turn, once what they sent has been read.
constexpr size_t MOST_ACCEPTS_AT_ONCE = 256;

/// A client says its first words, or its handshake's, as soon as it has connected: a connection newer than this is
/// not yet taken for one that says nothing, since its client may not have been given the processor yet.
constexpr auto FIRST_WORDS = std::chrono::seconds(1);

/// A client that sends its request in parts, such as a body after its head, sends each within this; one that has
/// said nothing for longer has stopped.
constexpr auto LONGEST_PAUSE = std::chrono::seconds(1);

/// While the process has no descriptor to spare and no connection that may make room (`CanMakeRoom`), new ones wait in
/// the queue until a connection of this listener closes, or the room that it made comes (`DescriptorRoom`), or so
/// long: a file that closes may free a descriptor too.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);

constexpr std::string_view HANDSHAKE_NAME = "handshakes";

/// The game's own requests are short: a few threads serve them as fast as the players' file lets them.
constexpr std::array<size_t, 3> LANE_THREADS = {8, 8, HttpListener::LONG_POLL_THREADS};
constexpr std::string_view LANE_NAME = "server";

/// The listening socket, the wake at the end, that of a handshake's step and that of a closed connection, before the
/// readings' own sockets.
constexpr size_t WATCHED_BEFORE_READINGS = 4;

constexpr int STALL_POLL_MILLISECONDS = 20;
constexpr int LONGEST_WAIT_MILLISECONDS = 1000;

constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view CUT_SHORT = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{";

std::string_view ReasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return status < 400 ? "OK" : "Error";
    }
}

/// The status line, the response's own headers, its length, and its body. The connection always closes after it.
std::string WriteResponse(const HttpResponse& response)
{
    std::string text = fmt::format("HTTP/1.1 {} {}\r\n", response.status, ReasonOf(response.status));
    for (const auto& [name, value] : response.headers) {
        if (!FindHeader({{"Content-Length", ""}, {"Connection", ""}}, name)) {
            text += fmt::format("{}: {}\r\n", name, value);
        }
    }
    text += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", response.body.size());
    text += response.body;
    return text;
}

/// Invalid for a plain server.
using SecureContextToCome = std::shared_future<std::shared_ptr<const SecureContext>>;

/// A request that is still coming, and what it has sent so far.
struct Reading
{
    std::shared_ptr<HttpConnection> connection;
    IncomingRequest request;
    Clock::time_point opened;
    Clock::time_point lastHeard;

    /// Once anything has been read from the client, a secure handshake's flights too.
    bool hasSpoken = false;

    /// The bytes of the request read so far.
    size_t received = 0;
};

/// How far a request that is still coming has got, from those let go first to those let go last.
enum class Standing
{
    SILENT,   ///< nothing since it connected, FIRST_WORDS ago or more
    STALLED,  ///< nothing for LONGEST_PAUSE since it last spoke
    STARTING, ///< its head, or its secure handshake, is coming
    WAITING,  ///< nothing yet, within FIRST_WORDS of connecting; or its body has begun, and the rest is to come
    ARRIVING, ///< its head has come whole, and its body is to come
};

Standing StandingOf(const Reading& reading, Clock::time_point now)
{
    if (!reading.hasSpoken) {
        return now - reading.opened < FIRST_WORDS ? Standing::WAITING : Standing::SILENT;
    }
    if (now - reading.lastHeard >= LONGEST_PAUSE) {
        return Standing::STALLED;
    }
    if (!reading.request.HasHead()) {
        return Standing::STARTING;
    }
    return reading.request.HasBodyBegun() ? Standing::WAITING : Standing::ARRIVING;
}

/// What a failed accept says: none can be taken until a descriptor is freed.
bool IsOutOfDescriptors(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

/// The connections that wait in a listening socket's queue to be taken in, which Linux gives for a listening socket in
/// the field of its TCP information that counts a connection's unacknowledged segments.
uint64_t QueuedConnections(int socket)
{
    tcp_info info = {};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) {
        return 0;
    }
    return info.tcpi_unacked;
}

/// The descriptors that a process serving two listeners may hold at once: for each, its connections still being read
/// and one for each request that its lanes serve; and the game's own files, libraries and devices beside them.
constexpr rlim_t DESCRIPTORS_WANTED =
    2 * (MAX_READING_CONNECTIONS + LANE_THREADS[0] + LANE_THREADS[1] + LANE_THREADS[2]) + 1024;

/// A desktop session's usual soft limit, 1024 descriptors, would run two listeners out of them long before their own
/// bounds: the soft limit is raised as far as the hard one lets it, and never lowered.
void MakeRoomForDescriptors()
{
    rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= DESCRIPTORS_WANTED) {
        return;
    }
    limit.rlim_cur =
        limit.rlim_max == RLIM_INFINITY ? DESCRIPTORS_WANTED : std::min(limit.rlim_max, DESCRIPTORS_WANTED);
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < DESCRIPTORS_WANTED) {
        Console::Warning(
            fmt::format("The server may open {} descriptors, fewer than the {} its bounds need: past them, "
                        "new connections wait until one closes or one silent for a second goes, and the polls held "
                        "longest are answered early to make room for any but a poll that asks again",
                        limit.rlim_cur, DESCRIPTORS_WANTED));
    }
}

/// Throws when the port is taken.
int Listen(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A server that ends may leave its port waiting a while; the next one must be able to take it at once.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket, SOMAXCONN) != 0) {
        const int error = errno;
        if (socket >= 0) {
            close(socket);
        }
        if (error == EADDRINUSE) {
            throw InvalidOperationError(fmt::format("Port {} is already in use by another program", port));
        }
        throw InvalidOperationError(fmt::format("The server cannot listen on port {}: {}", port, strerror(error)));
    }
    return socket;
}

int PortOf(int socket)
{
    sockaddr_in address = {};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

class HttpListener::Server
{
public:
    Server(int port, SecureContextToCome secureContext)
        : _secureContext(std::move(secureContext)),
          _socket(Listen(port)),
          _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          _handedBack(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          _roomMade(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          _handshakes(std::in_place, HANDSHAKE_NAME, HANDSHAKE_THREADS)
    {
        MakeRoomForDescriptors();
        url = fmt::format("{}://{}:{}/", _secureContext.valid() ? "https" : "http", LOOPBACK, PortOf(_socket));
        for (size_t lane = 0; lane < LANE_THREADS.size(); ++lane) {
            _lanes[lane] = std::make_unique<WorkerPool>(LANE_NAME, LANE_THREADS[lane]);
        }
    }

    void Start(Handler handler, Sorter sorter)
    {
        _handler = std::move(handler);
        _sorter = std::move(sorter);
        _reader = std::thread([this] { ReadRequests(); });
    }

    ~Server()
    {
        _isEnding = true;
        const uint64_t one = 1;
        (void)!write(_wake, &one, sizeof one);
        if (_reader.joinable()) {
            _reader.join();
        }
        DescriptorRoom::OfProcess().Forget(_roomMade);
        // A handshake that ends may hand its request on to a lane.
        _handshakes.reset();
        for (std::unique_ptr<WorkerPool>& lane : _lanes) {
            lane.reset();
        }
        close(_roomMade);
        close(_handedBack);
        close(_wake);
        close(_socket);
    }

    std::string url;
    HeldPolls heldPolls{MOST_HELD_POLLS};

private:
    /// The reading thread's loop: it takes new connections, reads what has come, and hands on what is whole.
    void ReadRequests()
    {
        std::vector<Reading> readings;
        std::vector<pollfd> watches;
        while (!_isEnding) {
            const bool isAccepting = Clock::now() >= _acceptsPausedUntil;
            watches = {{.fd = _socket, .events = isAccepting ? short(POLLIN) : short(0)},
                       {.fd = _wake, .events = POLLIN},
                       {.fd = _handedBack, .events = POLLIN},
                       {.fd = _roomMade, .events = POLLIN}};
            for (const Reading& reading : readings) {
                const short wanted = reading.connection->IsWaitingToWrite() ? POLLOUT : POLLIN;
                watches.push_back({.fd = reading.connection->Socket(), .events = wanted});
            }
            poll(watches.data(), watches.size(), MillisecondsToNextLook(readings));
            // Silence is judged as of this look: a client heard while the thread is busy with others is read next time.
            const Clock::time_point looked = Clock::now();
            if (_isEnding) {
                break;
            }
            // Backwards, so that a reading that ends can be removed without moving those still to be looked at.
            for (size_t index = readings.size(); index-- > 0;) {
                if (watches[index + WATCHED_BEFORE_READINGS].revents == 0) {
                    continue;
                }
                if (!readings[index].connection->IsHandshakeDone()) {
                    Shake(std::move(readings[index]));
                    readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(index));
                } else if (!Advance(readings[index])) {
                    readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(index));
                }
            }
            DropExpired(readings, looked);
            TakeBack(readings);
            const size_t reading = readings.size() + _shaking;
            if (reading > MAX_READING_CONNECTIONS) {
                LetGo(readings, reading - MAX_READING_CONNECTIONS);
            }
            const bool isRoomMade = TakeRoomMade(watches[3]);
            if ((watches[0].revents & POLLIN) != 0 || isRoomMade) {
                AcceptAll(readings);
            }
        }
    }

    /// Hands a reading whose handshake goes on to the threads that make them, for one step.
    void Shake(Reading reading)
    {
        ++_shaking;
        _handshakes->Add([this, shaken = std::make_shared<Reading>(std::move(reading))] {
            const bool isGoingOn = Advance(*shaken);
            const std::scoped_lock lock(_handedBackMutex);
            if (isGoingOn) {
                _shaken.push_back(std::move(*shaken));
            }
            ++_shakesEnded;
            const uint64_t one = 1;
            (void)!write(_handedBack, &one, sizeof one);
        });
    }

    /// Puts back in their places the readings whose handshakes' steps have ended and which are still coming.
    void TakeBack(std::vector<Reading>& readings)
    {
        uint64_t count = 0;
        (void)!read(_handedBack, &count, sizeof count);
        std::vector<Reading> shaken;
        {
            const std::scoped_lock lock(_handedBackMutex);
            shaken.swap(_shaken);
            _shaking -= std::exchange(_shakesEnded, 0);
        }
        for (Reading& reading : shaken) {
            const auto place = std::ranges::upper_bound(readings, reading.opened, {}, &Reading::opened);
            readings.insert(place, std::move(reading));
        }
    }

    /// Whether a descriptor has been given back for the new ones that wait: they are taken at once.
    bool TakeRoomMade(const pollfd& watch)
    {
        if ((watch.revents & POLLIN) == 0) {
            return false;
        }
        uint64_t count = 0;
        (void)!read(_roomMade, &count, sizeof count);
        _acceptsPausedUntil = {};
        return true;
    }

    /// Until the next deadline of a reading, or the end of a pause in accepting.
    int MillisecondsToNextLook(const std::vector<Reading>& readings) const
    {
        const bool isPaused = Clock::now() < _acceptsPausedUntil;
        if (readings.empty() && !isPaused) {
            return -1;
        }
        Clock::time_point next = isPaused ? _acceptsPausedUntil : Clock::time_point::max();
        for (const Reading& reading : readings) {
            next = std::min(next, Deadline(reading));
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        return static_cast<int>(std::clamp<int64_t>(left, 0, LONGEST_WAIT_MILLISECONDS));
    }

    static Clock::time_point Deadline(const Reading& reading)
    {
        return std::min(reading.lastHeard + std::chrono::seconds(QUIET_SECONDS),
                        reading.opened + std::chrono::seconds(REQUEST_SECONDS));
    }

    /// Those that were heard at `looked` have been read since, and are kept.
    static void DropExpired(std::vector<Reading>& readings, Clock::time_point looked)
    {
        std::erase_if(readings, [&](const Reading& reading) { return Deadline(reading) <= looked; });
    }

    void AcceptAll(std::vector<Reading>& readings)
    {
        DescriptorRoom& room = DescriptorRoom::OfProcess();
        for (size_t accepted = 0; accepted < MOST_ACCEPTS_AT_ONCE; ++accepted) {
            int socket = -1;
            int error = 0;
            const auto accept = [&] {
                socket = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                error = errno;
            };
            // Another listener's room is for a connection of its own: this one waits in line for room of its own.
            if (!room.Take(_roomMade, accept, Clock::now())) {
                WaitForRoom();
                return;
            }
            if (socket < 0 && IsOutOfDescriptors(error)) {
                if (CanMakeRoom(readings)) {
                    LetGo(readings, 1);
                    continue;
                }
                WaitForRoom();
                return;
            }
            _isShortOfDescriptors = false;
            room.Forget(_roomMade);
            if (socket < 0 && error == ECONNABORTED) {
                ++_taken;
                continue;
            }
            if (socket < 0) {
                return;
            }
            ++_taken;
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            std::unique_ptr<HttpConnection> connection = Accept(socket);
            if (!connection) {
                continue;
            }
            const Clock::time_point now = Clock::now();
            readings.push_back({.connection = std::move(connection), .opened = now, .lastHeard = now});
        }
    }

    /// While no connection still coming may go for one in the queue, and one waits there that is not a poll's repeat,
    /// a held poll is answered before the end of its wait, as it would be then, the one held longest in the process
    /// first: its client asks again at once, on a connection that queues behind those that were waiting, and that
    /// lets no other poll go in turn (`RepeatsToCome`). With nothing but repeats in the queue, no poll goes: each is
    /// taken in once a connection closes, as a held poll's wait ends. The descriptor that the poll gives back is this
    /// listener's, whichever listener held the poll (`DescriptorRoom`): the next accept comes as soon as it is given
    /// back, and until then no other poll goes for the same room.
    void WaitForRoom()
    {
        _isShortOfDescriptors = true;
        DescriptorRoom& room = DescriptorRoom::OfProcess();
        const Clock::time_point now = Clock::now();
        _acceptsPausedUntil = now + ACCEPT_PAUSE;
        if (room.IsComing(_roomMade, now)) {
            return;
        }
        // Room given back and taken by a file meanwhile, or none made yet: it keeps no other listener waiting.
        room.Forget(_roomMade);
        if (IsOtherThanRepeatsQueued()) {
            room.Owe(_roomMade, now);
            if (!HeldPolls::LetGoOldest()) {
                room.Forget(_roomMade);
            }
        }
    }

    bool IsOtherThanRepeatsQueued()
    {
        const uint64_t queued = QueuedConnections(_socket);
        return queued > _repeats.Queued(_taken, queued, Clock::now());
    }

    /// Gives the descriptor back to the listener that made room for a connection, or else wakes this one's reading
    /// thread when new connections wait for a descriptor. The lane's job alone holds the connection (`HandOn`), so that
    /// its descriptor is free by the time it is given back.
    void CloseAnswered(std::shared_ptr<HttpConnection>& connection)
    {
        connection.reset();
        DescriptorRoom::OfProcess().GiveBack(_roomMade, _isShortOfDescriptors, Clock::now());
    }

    /// Whether a connection may go for one still in the queue: one whose client has said nothing in the second since
    /// it connected, or has stopped (`Standing`). One that has not yet had its second is no worse than those behind
    /// it, whose clients are as slow to speak, as a phone's that has put them aside may be; were it let go for the
    /// next, each would be taken in and let go in turn, and none answered, while the process has no descriptor to
    /// spare. `LetGo` takes these before it.
    static bool CanMakeRoom(const std::vector<Reading>& readings)
    {
        const Clock::time_point now = Clock::now();
        return std::ranges::any_of(readings, [&](const Reading& reading) {
            const Standing standing = StandingOf(reading, now);
            return standing == Standing::SILENT || standing == Standing::STALLED;
        });
    }

    /// Closes `count` connections to make room for others, those whose requests have come least far (`Standing`).
    /// Of those waiting, the one silent longest goes first: a client that has only just connected is heard a moment
    /// later, and a body once begun comes at once. Of those arriving, the one that has sent fewer bytes goes first, and
    /// else the one that connected first. So a request whose head has come whole and whose body is to come is let go
    /// only once no connection is left that has sent less or stopped; a client that has only just connected outlasts
    /// a flood of those that connect again and again to say nothing, or that never end their bodies. A request that
    /// has come whole is no longer a reading at all. `readings` are in the order they connected.
    static void LetGo(std::vector<Reading>& readings, size_t count)
    {
        struct Place
        {
            Standing standing;
            /// What ranks readings of one standing, least first.
            int64_t rank;
            size_t index;

            auto operator<=>(const Place&) const = default;
        };
        const Clock::time_point now = Clock::now();
        std::vector<Place> order;
        order.reserve(readings.size());
        for (size_t index = 0; index < readings.size(); ++index) {
            const Reading& reading = readings[index];
            const Standing standing = StandingOf(reading, now);
            int64_t rank = 0;
            if (standing == Standing::WAITING) {
                rank = reading.lastHeard.time_since_epoch().count();
            } else if (standing == Standing::ARRIVING) {
                rank = static_cast<int64_t>(reading.received);
            }
            order.push_back({standing, rank, index});
        }
        count = std::min(count, order.size());
        std::ranges::nth_element(order, order.begin() + static_cast<std::ptrdiff_t>(count));
        std::vector<bool> isLetGo(readings.size(), false);
        for (size_t place = 0; place < count; ++place) {
            isLetGo[order[place].index] = true;
        }
        std::vector<Reading> kept;
        kept.reserve(readings.size() - count);
        for (size_t index = 0; index < readings.size(); ++index) {
            if (!isLetGo[index]) {
                kept.push_back(std::move(readings[index]));
            }
        }
        readings = std::move(kept);
    }

    /// Null, with the socket closed, when the certificate is unfit: each secure connection is refused, and says why.
    std::unique_ptr<HttpConnection> Accept(int socket) const
    {
        if (!_secureContext.valid()) {
            return AcceptConnection(socket, nullptr);
        }
        try {
            return AcceptConnection(socket, _secureContext.get().get());
        } catch (const InvalidOperationError& error) {
            Console::Error(fmt::format("A secure connection is refused: {}", error.what()));
            close(socket);
            return nullptr;
        }
    }

    /// Reads what has come. False once the reading is over: the request has been handed on, or the client is gone.
    bool Advance(Reading& reading)
    {
        // A TLS handshake's flights bring no data of the request, and are heard all the same.
        reading.lastHeard = Clock::now();
        reading.hasSpoken = true;
        std::string block;
        for (;;) {
            switch (reading.connection->Read(block)) {
            case HttpConnection::Reading::WAITING:
                return true;
            case HttpConnection::Reading::CLOSED:
                return false;
            case HttpConnection::Reading::DATA:
                break;
            }
            reading.received += block.size();
            const IncomingRequest::State state = reading.request.Add(block);
            if (state == IncomingRequest::State::INCOMPLETE) {
                if (reading.request.TakeContinueRequest()) {
                    reading.connection->SendNow(CONTINUE);
                }
                continue;
            }
            HandOn(reading, state);
            return false;
        }
    }

    /// A refusal is answered among the stand-ins, since its lane cannot be known.
    void HandOn(Reading& reading, IncomingRequest::State state)
    {
        std::shared_ptr<HttpConnection> connection = std::move(reading.connection);
        if (state == IncomingRequest::State::REFUSED) {
            const HttpResponse refusal = {.status = reading.request.RefusalStatus(),
                                          .headers = {{"Content-Type", "text/plain"}},
                                          .body = reading.request.RefusalReason()};
            _lanes[static_cast<size_t>(HttpLane::SERVICE)]->Add(
                [this, connection = std::move(connection), refusal]() mutable {
                    connection->BeginAnswer(Clock::now() + std::chrono::seconds(REQUEST_SECONDS));
                    connection->Write(WriteResponse(refusal));
                    CloseAnswered(connection);
                });
            return;
        }
        const HttpMessage& message = reading.request.Message();
        const HttpLane lane = LaneOf(message);
        _lanes.at(static_cast<size_t>(lane))->Add([this, connection = std::move(connection), message, lane]() mutable {
            Answer(*connection, message, lane == HttpLane::LONG_POLL);
            CloseAnswered(connection);
        });
    }

    /// A sorter that throws costs its request the lane it wanted, never the reading thread.
    HttpLane LaneOf(const HttpMessage& request) const
    {
        try {
            return _sorter(request);
        } catch (const std::exception&) {
            return HttpLane::SERVICE;
        }
    }

    /// A poll's client asks again as soon as it has its answer.
    void Answer(HttpConnection& connection, const HttpMessage& request, bool isPoll)
    {
        const HttpResponse response = Handle(request);
        if (isPoll) {
            _repeats.Expect(_taken, QueuedConnections(_socket), Clock::now());
        }
        connection.BeginAnswer(Clock::now() + std::chrono::seconds(REQUEST_SECONDS));
        switch (response.outcome) {
        case HttpOutcome::FINISHED:
            connection.Write(WriteResponse(response));
            return;
        case HttpOutcome::TIMED_OUT:
            WaitForHangUp(connection.Socket());
            break;
        case HttpOutcome::FAILED:
            connection.Write(CUT_SHORT);
            break;
        default:
            break;
        }
        connection.HangUp();
    }

    /// A handler that throws costs its request alone, never the process.
    HttpResponse Handle(const HttpMessage& request)
    {
        try {
            return _handler(request, heldPolls);
        } catch (const std::exception&) {
            return {.status = 500, .headers = {{"Content-Type", "text/plain"}}, .body = "The server has failed"};
        }
    }

    void WaitForHangUp(int socket) const
    {
        pollfd watch = {.fd = socket, .events = POLLRDHUP};
        while (!_isEnding && poll(&watch, 1, STALL_POLL_MILLISECONDS) <= 0) {
        }
    }

    /// Made on a thread of its own, as reading the certificate and its key takes a while: the first secure connection
    /// waits for it.
    const SecureContextToCome _secureContext;
    const int _socket;
    const int _wake;
    /// Written as a handshake's step ends.
    const int _handedBack;
    /// Written as a connection closes while new ones wait for a descriptor (`_isShortOfDescriptors`), or as the room
    /// that this listener made is given back (`DescriptorRoom`).
    const int _roomMade;
    Handler _handler;
    Sorter _sorter;
    std::array<std::unique_ptr<WorkerPool>, LANE_THREADS.size()> _lanes;
    std::optional<WorkerPool> _handshakes;
    std::mutex _handedBackMutex;
    /// Under the mutex: the readings whose handshakes' steps have ended and which are still coming, and how many steps
    /// have ended since the reading thread last looked.
    std::vector<Reading> _shaken;
    size_t _shakesEnded = 0;
    /// The reading thread's alone: the readings that are away at the handshakes' threads, which count among those
    /// still coming.
    size_t _shaking = 0;
    std::atomic<bool> _isEnding = false;
    /// From an accept that found no descriptor free, or that another listener's room put off, to the next that takes a
    /// connection or finds none waiting.
    std::atomic<bool> _isShortOfDescriptors = false;
    /// The reading thread's alone.
    Clock::time_point _acceptsPausedUntil;
    /// The connections taken from the queue so far, which the reading thread alone counts.
    std::atomic<uint64_t> _taken = 0;
    RepeatsToCome _repeats;
    std::thread _reader;
};

HttpListener::HttpListener(int port) : _server(std::make_unique<Server>(port, SecureContextToCome())) {}

HttpListener::HttpListener(int port, const Crypto::Certificate& certificate)
    : _server(std::make_unique<Server>(port, std::async(std::launch::async, &CreateSecureContext, certificate).share()))
{
}

void HttpListener::Start(Handler handler, Sorter sorter)
{
    _server->Start(std::move(handler), std::move(sorter));
}

HttpListener::~HttpListener() = default;

HttpListener::HttpListener(HttpListener&&) noexcept = default;

const std::string& HttpListener::Url() const
{
    return _server->url;
}

HeldPolls& HttpListener::Polls()
{
    return _server->heldPolls;
}

} // namespace GameServer
