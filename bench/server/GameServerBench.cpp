// The game server's own costs: a signed activity, many clients at once, a start with its first login, a new player's
// login and a signed activity as the players grow, and a member's login and a founding as the guilds grow. The server
// plays by the everyday build's compiled content (HALBERD_CONTENT names another), and keeps its players in memory, so
// that what is timed is the server's work and not the disk's.
//
// Instructions are counted with callgrind, the activity's alone, on a copy of the program without its debugging
// information (`objcopy --strip-debug`), which valgrind cannot read:
//   valgrind --tool=callgrind --toggle-collect='*SendActivity*' bench-server-nodebug --benchmark_filter=SignedActivity
// and divided by the calls of SendActivity that its output counts.

#include "base/math/Random.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "server/Deployment.h"
#include "server/FreshTokens.h"
#include "server/LocalServer.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/http/HttpListener.h"
#include "server/players/Player.h"
#include "server/players/PlayerStore.h"
#include "support/server/ChatClient.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <future>
#include <httplib.h>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

namespace GameServer {
namespace {

/// The server's clock stands still, so that every stamp lies in its window.
const DateTime NOW(2026, 3, 2, 12);

constexpr const char* ACTIVITY = "/api/player/activity/player.notification";
constexpr const char* FORM_TYPE = "application/x-www-form-urlencoded";
constexpr int WARM_UP_ACTIVITIES = 150;

std::filesystem::path ContentFolder()
{
    const char* folder = std::getenv("HALBERD_CONTENT");
    return folder ? folder : "build/dev/content";
}

/// A profile of its own in memory, removed with it.
class MemoryProfile
{
public:
    explicit MemoryProfile(std::string_view name)
        : _path(std::filesystem::path("/dev/shm") / fmt::format("halberd-bench-{}-{}", name, getpid()))
    {
        std::filesystem::remove_all(_path);
    }
    ~MemoryProfile() { std::filesystem::remove_all(_path); }
    MemoryProfile(const MemoryProfile&) = delete;
    MemoryProfile& operator=(const MemoryProfile&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

ServerOptions OptionsFor(const MemoryProfile& profile)
{
    return {.profileFolder = profile.Path(), .contentFolder = ContentFolder(), .utcNow = [] { return NOW; }};
}

/// A device's activities, stamped and signed as the client signs them, each with the token of the answer before.
class Device
{
public:
    Device(std::string signingKey, std::string guid) : _signingKey(std::move(signingKey)), _guid(std::move(guid)) {}

    std::string LoginForm() const { return fmt::format("guid={}&{}", _guid, Stamp()); }

    /// Another choice of notifications each time, so that no two are the same.
    std::string NextActivityForm() { return fmt::format("mask={}&{}", ++_round, Stamp()); }

    std::string Sign(std::string_view body) const { return Base64::Encode(Crypto::HmacSha256(_signingKey, body)); }

    std::string token;

private:
    static std::string Stamp() { return fmt::format("timestamp={}", NOW.ToUnixSeconds()); }

    std::string _signingKey;
    std::string _guid;
    int _round = 0;
};

/// Asks the server on the caller's thread, with no socket between.
HttpResponse Ask(LocalServer& server, Device& device, std::string url, std::string body)
{
    HttpMessage request = {.method = HttpMethod::POST, .url = std::move(url), .body = std::move(body)};
    request.headers.push_back({"Signature", device.Sign(request.body)});
    if (!device.token.empty()) {
        request.headers.push_back({"Authorization", device.token});
    }
    HttpResponse answer = server.Serve(request);
    if (const std::string* token = FindHeader(answer.headers, "Authorization")) {
        device.token = *token;
    }
    return answer;
}

/// One signed activity, from its signature's check to its answer's token: what callgrind counts (see above).
[[gnu::noinline]] HttpResponse SendActivity(LocalServer& server, Device& device)
{
    return Ask(server, device, ACTIVITY, device.NextActivityForm());
}

/// One client's signed activities, one after the other, on the caller's thread.
void SignedActivity(benchmark::State& state)
{
    const MemoryProfile profile("activity");
    LocalServer server(OptionsFor(profile));
    Device device(Deployment(profile.Path()).SigningKey(), "bench-device");
    Ask(server, device, "/api/login", device.LoginForm());
    // Past the activities that the player's record keeps as recent, so that every round reads and writes a record of
    // its full size, however many rounds there are.
    for (int round = 0; round < WARM_UP_ACTIVITIES; ++round) {
        Ask(server, device, ACTIVITY, device.NextActivityForm());
    }
    for (auto _ : state) {
        const HttpResponse answer = SendActivity(server, device);
        if (answer.status != 200) {
            state.SkipWithError(answer.body.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SignedActivity)->Unit(benchmark::kMicrosecond);

/// The server that every client of the benchmark below shares, over the loopback.
struct SharedServer
{
    static SharedServer& Get()
    {
        static SharedServer shared;
        return shared;
    }

    const MemoryProfile profile{"clients"};
    LocalServer server{OptionsFor(profile)};
    const std::string signingKey = Deployment(profile.Path()).SigningKey();
};

/// Clients that each log in as a device of their own and then send signed activities, one after the other, over a
/// connection of their own: the activities that the server carries out in a second, all clients together.
void ManyClients(benchmark::State& state)
{
    const SharedServer& shared = SharedServer::Get();
    const std::string& url = shared.server.Url();
    httplib::Client client("127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)));
    Device device(shared.signingKey, fmt::format("bench-client-{}", state.thread_index()));
    const auto post = [&](const char* path, const std::string& body) {
        httplib::Headers headers = {{"Signature", device.Sign(body)}};
        if (!device.token.empty()) {
            headers.emplace("Authorization", device.token);
        }
        const httplib::Result answer = client.Post(path, headers, body, FORM_TYPE);
        if (!answer || answer->status != 200) {
            return false;
        }
        device.token = answer->get_header_value("Authorization");
        return true;
    };
    if (!post("/api/login", device.LoginForm())) {
        state.SkipWithError("The login failed");
    }
    for (auto _ : state) {
        if (!post(ACTIVITY, device.NextActivityForm())) {
            state.SkipWithError("An activity failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ManyClients)->Threads(64)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What every start reads of the content.
void ReadRules(benchmark::State& state)
{
    for (auto _ : state) {
        const Rules rules(ContentFolder());
        benchmark::DoNotOptimize(&rules);
    }
}
BENCHMARK(ReadRules)->Unit(benchmark::kMillisecond);

/// A start on a profile that has its keys, to the answer of the first login: what callgrind counts with
/// `--toggle-collect='*StartAndLogIn*'`.
[[gnu::noinline]] HttpResponse StartAndLogIn(const MemoryProfile& profile, const std::string& signingKey)
{
    LocalServer server(OptionsFor(profile));
    Device device(signingKey, "bench-device");
    return Ask(server, device, "/api/login", device.LoginForm());
}

void StartAndFirstLogin(benchmark::State& state)
{
    const MemoryProfile profile("start");
    {
        // The first start makes the keys.
        const LocalServer first(OptionsFor(profile));
    }
    const std::string signingKey = Deployment(profile.Path()).SigningKey();
    for (auto _ : state) {
        const HttpResponse answer = StartAndLogIn(profile, signingKey);
        if (answer.status != 200) {
            state.SkipWithError(answer.body.c_str());
            break;
        }
    }
}
BENCHMARK(StartAndFirstLogin)->Unit(benchmark::kMillisecond);

/// The crowd of `count`, made once: of the crowds of one kind only the last asked for is kept, as each takes its room.
template <class Kind>
Kind& CrowdOf(int count)
{
    static std::unique_ptr<Kind> crowd;
    static int made = 0;
    if (!crowd || made != count) {
        crowd.reset();
        crowd = std::make_unique<Kind>(count);
        made = count;
    }
    return *crowd;
}

/// Players past those whose fresh tokens the server keeps, so that each new session drops the oldest.
constexpr int SESSIONS = FreshTokens::MOST_SESSIONS + 1'000;

/// A server whose players' file holds `players` players: the last of them, up to SESSIONS, logged in as devices of
/// their own, which it keeps with their tokens, and those before written straight into the file, as their logins would
/// take long.
class Crowd
{
public:
    explicit Crowd(int players) : _profile(fmt::format("crowd-{}", players))
    {
        const int sessions = std::min(players, SESSIONS);
        WritePlayers(players - sessions);
        server.emplace(OptionsFor(_profile));
        signingKey = Deployment(_profile.Path()).SigningKey();
        for (int session = 0; session < sessions; ++session) {
            sessionDevices.emplace_back(signingKey, fmt::format("crowd-device-{}", ++_devices));
            Ask(*server, sessionDevices.back(), "/api/login", sessionDevices.back().LoginForm());
        }
    }

    /// A device that no player has yet, logged in: the login's answer.
    HttpResponse LogInNewDevice()
    {
        Device device(signingKey, fmt::format("crowd-device-{}", ++_devices));
        return Ask(*server, device, "/api/login", device.LoginForm());
    }

    std::optional<LocalServer> server;
    std::string signingKey;
    std::vector<Device> sessionDevices;

private:
    /// In one transaction, before the server opens the file.
    void WritePlayers(int count) const
    {
        const Rules rules(ContentFolder());
        PlayerStore store(_profile.Path() / "Server" / "players.db");
        store.Transact([&] {
            for (int number = 1; number <= count; ++number) {
                store.Add(Player::CreateRecord(number, rules, NOW));
            }
        });
    }

    MemoryProfile _profile;
    int _devices = 0;
};

/// A new player's login, among as many players as the argument.
void NewPlayerLogin(benchmark::State& state)
{
    Crowd& crowd = CrowdOf<Crowd>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const HttpResponse answer = crowd.LogInNewDevice();
        if (answer.status != 200) {
            state.SkipWithError(answer.body.c_str());
            break;
        }
    }
}

/// Signed activities, among as many players as the argument, each from a device drawn among the sessions: the token
/// of one is seldom the newest, so that the fresh tokens are sought and dropped wherever they lie.
void SignedActivityAmongPlayers(benchmark::State& state)
{
    Crowd& crowd = CrowdOf<Crowd>(static_cast<int>(state.range(0)));
    Base::Random random(state.range(0));
    const int sessions = static_cast<int>(crowd.sessionDevices.size());
    for (auto _ : state) {
        Device& device = crowd.sessionDevices[random.Range(0, sessions)];
        const HttpResponse answer = SendActivity(*crowd.server, device);
        if (answer.status != 200) {
            state.SkipWithError(answer.body.c_str());
            break;
        }
    }
}

// Each crowd serves both before the next is made.
BENCHMARK(NewPlayerLogin)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SignedActivityAmongPlayers)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewPlayerLogin)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SignedActivityAmongPlayers)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewPlayerLogin)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SignedActivityAmongPlayers)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// Members of each guild that a server's file is given, none of whom is a player.
constexpr int MEMBERS_OF_A_GUILD = 20;

/// A server whose file holds the sample guilds and `count` guilds more, written straight into it; and the devices that
/// its benchmarks log in.
class GuildCrowd
{
public:
    explicit GuildCrowd(int count) : _profile(fmt::format("guilds-{}", count))
    {
        {
            // The first start makes the keys and the sample guilds.
            const LocalServer first(OptionsFor(_profile));
        }
        WriteGuilds(count);
        server.emplace(OptionsFor(_profile));
        signingKey = Deployment(_profile.Path()).SigningKey();
    }

    /// A device that no player has yet, logged in.
    Device LogInNewDevice()
    {
        Device device(signingKey, fmt::format("guild-device-{}", ++_devices));
        Ask(*server, device, "/api/login", device.LoginForm());
        return device;
    }

    /// The device's player founds a guild of a name of its own: the founding's answer.
    HttpResponse Found(Device& device)
    {
        const std::string form = fmt::format("name=Founded%20{}&description=Fresh%20blood&icon=GP_03&state=0&motd=&"
                                             "country=FR&timestamp={}",
                                             ++_foundings, NOW.ToUnixSeconds());
        return Ask(*server, device, "/api/player/activity/guild.create", form);
    }

    /// The device's player leaves their guild, which goes if they were its last member.
    HttpResponse Leave(Device& device)
    {
        return Ask(*server, device, "/api/player/activity/guild.leave",
                   fmt::format("timestamp={}", NOW.ToUnixSeconds()));
    }

    std::optional<LocalServer> server;
    std::string signingKey;

private:
    /// In one transaction, while the server is closed.
    void WriteGuilds(int count) const
    {
        PlayerStore store(_profile.Path() / "Server" / "players.db");
        GuildStore guilds(store, Deployment(_profile.Path()).ChatTokenKey());
        store.Transact([&] {
            for (int number = 1; number <= count; ++number) {
                GuildRecord guild;
                guild.id = fmt::format("bench-guild-{}", number);
                guild.name = fmt::format("Bench Guild {}", number);
                guild.description = "Written by the benchmark";
                guild.icon = "GP_02";
                guild.createdAt = NOW;
                for (int member = 1; member <= MEMBERS_OF_A_GUILD; ++member) {
                    GuildMemberRecord record;
                    record.username = fmt::format("Member {}", member);
                    record.rank = member == 1 ? GuildRank::LEADER : GuildRank::SOLDIER;
                    record.power = 1000 * member;
                    record.createdAt = NOW;
                    guild.members.Add(fmt::format("bench-member-{}-{}", number, member), record);
                }
                guilds.Save(guild);
            }
        });
    }

    MemoryProfile _profile;
    int _devices = 0;
    int _foundings = 0;
};

/// A member of a guild logs in again, among the sample guilds and as many more as the argument.
void MemberLoginAmongGuilds(benchmark::State& state)
{
    GuildCrowd& crowd = CrowdOf<GuildCrowd>(static_cast<int>(state.range(0)));
    Device device = crowd.LogInNewDevice();
    if (crowd.Found(device).status != 200) {
        state.SkipWithError("The founding failed");
        return;
    }
    for (auto _ : state) {
        const HttpResponse answer = Ask(*crowd.server, device, "/api/login", device.LoginForm());
        if (answer.status != 200) {
            state.SkipWithError(answer.body.c_str());
            break;
        }
    }
}

/// A player who has just logged in founds a guild, among the sample guilds and as many more as the argument. The
/// founder leaves it, untimed, so that the guilds stay as many.
void FoundingAmongGuilds(benchmark::State& state)
{
    GuildCrowd& crowd = CrowdOf<GuildCrowd>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Device device = crowd.LogInNewDevice();
        state.ResumeTiming();
        const HttpResponse answer = crowd.Found(device);
        state.PauseTiming();
        const HttpResponse left = crowd.Leave(device);
        state.ResumeTiming();
        if (answer.status != 200 || left.status != 200) {
            state.SkipWithError((answer.status != 200 ? answer : left).body.c_str());
            break;
        }
    }
}

// Each crowd serves both before the next is made.
BENCHMARK(MemberLoginAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemberLoginAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemberLoginAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemberLoginAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// The chat's members of the benchmark below: those that hold the polls and write, and the honest one.
constexpr const char* GUILD = "IRON_TIDE";
constexpr const char* HOLDER = "sample-IRON_TIDE-3";
constexpr const char* HONEST = "sample-IRON_TIDE-4";

/// An honest member's chat message, from its write to its delivery to that member's own poll, while members who mean
/// harm hold every poll of the chat's listener but one, and poll again as soon as each is answered, and four writers
/// write as fast as they can, so that each write answers them all and they all come again at once. The time is the
/// delivery's; `write` is the write's own answer, in seconds.
void HonestChatWriteBesideHeldPolls(benchmark::State& state)
{
    constexpr size_t WRITERS = 4;
    constexpr size_t HOLDERS = HttpListener::MOST_HELD_POLLS - 1;
    const MemoryProfile profile("chat");
    LocalServer server(
        {.profileFolder = profile.Path(), .contentFolder = ContentFolder(), .chatPollHold = std::chrono::seconds(60)});
    Json holder;
    Json honest;
    server.EditGuilds([&](GuildStore& guilds) {
        holder = guilds.Chat().AccessOf(*guilds.Find(GUILD), HOLDER);
        honest = guilds.Chat().AccessOf(*guilds.Find(GUILD), HONEST);
    });
    const Testing::ChatClient chat(server.ChatUrl(), Deployment(profile.Path()).ChatCertificate().certificate);
    std::atomic<bool> isDone = false;

    server.tally.Start("/meridian/get");
    std::vector<std::future<bool>> holders;
    for (size_t index = 0; index < HOLDERS; ++index) {
        holders.push_back(
            std::async(std::launch::async, [&] { return chat.PollUntil(holder, "never written", isDone); }));
        // A few handshakes at a time, so that the polls are all held before the storm begins.
        while (server.tally.Count("/meridian/get") + 4 < static_cast<int>(holders.size())) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::vector<std::future<void>> writers;
    for (size_t writer = 0; writer < WRITERS; ++writer) {
        writers.push_back(std::async(std::launch::async, [&] {
            while (!isDone) {
                chat.Write(holder, HOLDER, "Noise").wait();
            }
        }));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));

    using Clock = std::chrono::steady_clock;
    Clock::duration writes = {};
    for (auto _ : state) {
        const std::string message = fmt::format("Honest {}", state.iterations());
        std::future<bool> delivered =
            std::async(std::launch::async, [&] { return chat.PollUntil(honest, message, isDone); });
        // For the honest poll to be held among the others.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const Clock::time_point sent = Clock::now();
        const Json written = chat.Write(honest, HONEST, message).get();
        writes += Clock::now() - sent;
        const bool isWritten = written.IsObject() && !written.Contains("error");
        if (!isWritten) {
            // Else the honest poll would wait for a message that never comes.
            isDone = true;
        }
        if (!delivered.get() || !isWritten) {
            state.SkipWithError("The honest message was not written or not delivered");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - sent).count());
    }
    state.counters["write"] =
        benchmark::Counter(std::chrono::duration<double>(writes).count(), benchmark::Counter::kAvgIterations);
    isDone = true;
    // The server ends with the polls still held, and answers each as it goes.
}
BENCHMARK(HonestChatWriteBesideHeldPolls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace GameServer
