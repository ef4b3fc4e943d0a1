// The game server's own costs: a signed activity, a pull, many clients at once, a start with its first login, a new
// player's login and a signed activity as the players grow, and a member's login, a founding and the answers that list
// guilds as the guilds grow. The server plays by the everyday build's compiled content (HALBERD_CONTENT names another),
// and keeps its players in memory, so that what is timed is the server's work and not the disk's. Held polls at the
// descriptor limit are measured on the server's own program in a process of its own (HALBERD_SERVER names another, such
// as an older build's):
//   ./dev bench server --benchmark_filter=HeldPollsAtTheDescriptorLimit
//
// Instructions are counted with callgrind, the activity's alone, on a copy of the program without its debugging
// information (`objcopy --strip-debug`), which valgrind cannot read:
//   valgrind --tool=callgrind --toggle-collect='*SendActivity*' bench-server-nodebug --benchmark_filter=SignedActivity
// and divided by the calls of SendActivity that its output counts.

#include "base/math/Random.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "platform/notifications/PushClient.h"
#include "server/Deployment.h"
#include "server/LocalServer.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "server/http/HttpListener.h"
#include "server/players/Player.h"
#include "server/players/PlayerStore.h"
#include "server/routes/PushRoutes.h"
#include "support/server/ChatClient.h"

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <future>
#include <httplib.h>
#include <malloc.h>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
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

/// One client's pulls of its gold, one after the other, on the caller's thread: each under the fresh token that the
/// answer before gave, which it passes on to its own answer's.
void FreshPull(benchmark::State& state)
{
    const MemoryProfile profile("pull");
    LocalServer server(OptionsFor(profile));
    Device device(Deployment(profile.Path()).SigningKey(), "bench-device");
    Ask(server, device, "/api/login", device.LoginForm());
    const std::string path = fmt::format("/api/player/inventory/{}", ItemIdHelper::GOLD);
    for (auto _ : state) {
        HttpMessage request = {.method = HttpMethod::GET, .url = path};
        request.headers.push_back({"Authorization", device.token});
        const HttpResponse answer = server.Serve(request);
        const std::string* token = FindHeader(answer.headers, "Authorization");
        if (answer.status != 200 || !token) {
            state.SkipWithError(answer.body.c_str());
            break;
        }
        device.token = *token;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FreshPull)->Unit(benchmark::kMicrosecond);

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

/// The players logged in as devices of their own, whose sessions the activities below are drawn among.
constexpr int SESSIONS = 11'000;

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

/// Signed activities, among as many players as the argument, each from a device drawn among the sessions, so that each
/// finds and replaces its session's fresh token among those of every session.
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

    /// The first page of the guilds whose names hold `part`, of the size that the game asks for.
    HttpResponse Search(Device& device, std::string_view part)
    {
        return Ask(*server, device, "/api/player/activity/guild.search",
                   fmt::format("search={}&page=0&quantity={}&timestamp={}", part, PAGE, NOW.ToUnixSeconds()));
    }

    /// The first page of the guilds with at least `points` PvP points this season, as the advanced search asks for a
    /// rank and nothing else.
    HttpResponse SearchByPvpPoints(Device& device, int points)
    {
        return Ask(
            *server, device, "/api/player/activity/guild.search",
            fmt::format("search=&page=0&quantity={}&minPvpScore={}&timestamp={}", PAGE, points, NOW.ToUnixSeconds()));
    }

    /// The guild hub, which suggests guilds to a player without one.
    HttpResponse Hub(Device& device)
    {
        return Ask(*server, device, "/api/player/activity/guild.hub",
                   fmt::format("page=0&quantity={}&timestamp={}", PAGE, NOW.ToUnixSeconds()));
    }

    /// The guild war's season board, as its popup pulls it.
    HttpResponse SeasonBoard(const Device& device)
    {
        const std::string url =
            fmt::format("/api/player/leaderboard/{}/type/guild", server->GetRules().guildWar.leaderboardCode);
        return server->Serve({.method = HttpMethod::GET, .url = url, .headers = {{"Authorization", device.token}}});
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
                // Many guilds stand as high in the season as others.
                guild.season = {.seasonId = GuildWarClock::SeasonIdAt(NOW), .trophies = number % 50};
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

    /// Guilds to a page, as the game asks for them (GHUB_GUILD_SUGGESTION_DISPLAY_MAX).
    static constexpr int PAGE = 3;

    MemoryProfile _profile;
    int _devices = 0;
    int _foundings = 0;
};

/// A field of /proc/self/status, in KiB.
double StatusKibibytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1));
        }
    }
    throw std::runtime_error(fmt::format("The process's status has no {}", field));
}

/// The most memory, in KiB, that the process held at once beyond what it held before `work`: the heap gives back what
/// it has freed first, so that what the work takes it takes anew, and the kernel's peak starts again from now.
template <class Work>
double PeakKibibytesOf(Work work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusKibibytes("VmRSS");
    work();
    return StatusKibibytes("VmHWM") - before;
}

/// One answer of a player without a guild, timed among the sample guilds and as many more as the argument; `peakKiB`
/// is the memory that one such answer takes at once.
template <class Answer>
void GuildlessAnswerAmongGuilds(benchmark::State& state, Answer answer)
{
    GuildCrowd& crowd = CrowdOf<GuildCrowd>(static_cast<int>(state.range(0)));
    Device device = crowd.LogInNewDevice();
    for (auto _ : state) {
        const HttpResponse answered = answer(crowd, device);
        if (answered.status != 200) {
            state.SkipWithError(answered.body.c_str());
            return;
        }
    }
    state.counters["peakKiB"] = PeakKibibytesOf([&] { answer(crowd, device); });
}

/// A search by a part of the name that the sample guilds' names hold and no other, so that every size of the crowd
/// shows the same page: each guild more is weighed and left out.
void GuildSearchAmongGuilds(benchmark::State& state)
{
    GuildlessAnswerAmongGuilds(state, [](GuildCrowd& crowd, Device& device) { return crowd.Search(device, "t"); });
}

/// A search by the least PvP points of a rank of the guild season, `Pick`ed of the season's ranks, as the advanced
/// search asks for a rank and nothing else. One sample guild has the highest rank's this season.
template <class Pick>
void GuildSearchByRankAmongGuilds(benchmark::State& state, Pick pick)
{
    GuildCrowd& crowd = CrowdOf<GuildCrowd>(static_cast<int>(state.range(0)));
    const std::vector<GuildSeasonRankRule>& ranks = crowd.server->GetRules().guildWar.ranks;
    crowd.server->EditGuilds([&](GuildStore& guilds) {
        GuildRecord guild = guilds.Find("IRON_TIDE").value();
        guild.season = {.seasonId = GuildWarClock::SeasonIdAt(NOW), .trophies = ranks.back().points};
        guilds.Save(guild);
    });
    const int points = pick(ranks).points;
    GuildlessAnswerAmongGuilds(
        state, [points](GuildCrowd& crowd, Device& device) { return crowd.SearchByPvpPoints(device, points); });
}

/// No guild but the sample guild has as many points, so that every size of the crowd shows the same page: each guild
/// more is left out.
void GuildSearchByHighestRankAmongGuilds(benchmark::State& state)
{
    GuildSearchByRankAmongGuilds(state, [](const auto& ranks) { return ranks.back(); });
}

/// Every guild has as many points, none, but for those below it, as a search without the criterion finds them.
void GuildSearchByLowestRankAmongGuilds(benchmark::State& state)
{
    GuildSearchByRankAmongGuilds(state, [](const auto& ranks) { return ranks.front(); });
}

void GuildlessHubAmongGuilds(benchmark::State& state)
{
    GuildlessAnswerAmongGuilds(state, [](GuildCrowd& crowd, Device& device) { return crowd.Hub(device); });
}

void SeasonBoardAmongGuilds(benchmark::State& state)
{
    GuildlessAnswerAmongGuilds(state, [](GuildCrowd& crowd, Device& device) { return crowd.SeasonBoard(device); });
}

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

// Each crowd serves them all before the next is made.
BENCHMARK(MemberLoginAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildlessHubAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(SeasonBoardAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByHighestRankAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByLowestRankAmongGuilds)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByHighestRankAmongGuilds)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByLowestRankAmongGuilds)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemberLoginAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildlessHubAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SeasonBoardAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByHighestRankAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByLowestRankAmongGuilds)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemberLoginAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildlessHubAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(SeasonBoardAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByHighestRankAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByLowestRankAmongGuilds)->Arg(1'500)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByHighestRankAmongGuilds)->Arg(5'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByLowestRankAmongGuilds)->Arg(5'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemberLoginAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoundingAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildlessHubAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SeasonBoardAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByHighestRankAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GuildSearchByLowestRankAmongGuilds)->Arg(10'000)->Unit(benchmark::kMicrosecond);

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

/// The server's own program, built beside this one, or the one that HALBERD_SERVER names, such as an older build's
/// to measure against.
std::filesystem::path ServerProgram()
{
    const char* program = std::getenv("HALBERD_SERVER");
    return program ? program : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "halberd-server";
}

/// `halberd-server` in a process of its own, on a profile in memory and any free port, that may hold at most
/// `descriptors` open at once, as under `ulimit -n`; it is interrupted as it ends.
class ServerProcess
{
public:
    ServerProcess(const MemoryProfile& profile, rlim_t descriptors)
    {
        const std::string program = ServerProgram().string();
        const std::string folder = profile.Path().string();
        const std::string content = ContentFolder().string();
        std::array<const char*, 8> arguments = {
            program.c_str(), "--profile", folder.c_str(), "--content", content.c_str(), "--port", "0", nullptr};
        rlimit limit = {};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min(descriptors, limit.rlim_max);
        limit.rlim_max = limit.rlim_cur;
        std::array<int, 2> output = {};
        if (pipe2(output.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("No pipe for the server's output");
        }
        // Only what may be called between fork and exec in a process of many threads.
        _pid = fork();
        if (_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            setrlimit(RLIMIT_NOFILE, &limit);
            execv(arguments[0], const_cast<char* const*>(arguments.data()));
            _exit(127);
        }
        close(output[1]);
        _url = ReadUrl(output[0]);
        close(output[0]);
        if (_url.empty()) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            throw std::runtime_error("The server did not start: " + program);
        }
    }

    ~ServerProcess()
    {
        if (_pid > 0) {
            kill(_pid, SIGINT);
            waitpid(_pid, nullptr, 0);
        }
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return std::stoi(_url.substr(_url.rfind(':') + 1)); }

    /// What it has spent so far, in the kernel and out of it.
    double ProcessorSeconds() const
    {
        std::ifstream stat(fmt::format("/proc/{}/stat", _pid));
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The fields after the program's name, which may hold spaces, in parentheses: the user's and the system's
        // times are the 12th and 13th.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped) {
            fields >> field;
        }
        double user = 0;
        double system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    /// The address of its line "Serving at http://127.0.0.1:4711/", or nothing once it has ended without one.
    static std::string ReadUrl(int output)
    {
        constexpr std::string_view SERVING = "Serving at ";
        std::string said;
        char bytes[256];
        for (ssize_t count; (count = read(output, bytes, sizeof bytes)) > 0;) {
            said.append(bytes, static_cast<size_t>(count));
            const size_t start = said.find(SERVING);
            const size_t end = start == std::string::npos ? start : said.find('\n', start);
            if (end != std::string::npos) {
                return said.substr(start + SERVING.size(), end - start - SERVING.size());
            }
        }
        return "";
    }

    pid_t _pid = -1;
    std::string _url;
};

/// A socket connected to the port on this machine, or -1.
int ConnectTo(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

/// Push installations that each hold a poll and ask again as soon as it is answered, as the game's poller does, on a
/// thread of their own for as long as they live, and what became of their polls.
class Pollers
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int HOLD_SECONDS = Engine::PushClient::POLL_HOLD_SECONDS;

    Pollers(int port, size_t count) : _port(port)
    {
        httplib::Client client("127.0.0.1", port);
        for (size_t index = 0; index < count; ++index) {
            const std::string body = fmt::format(R"({{"installation": "bench-poller-{}"}})", index);
            const httplib::Result answer =
                client.Post(std::string(PushRoutes::PREFIX) + "register", body, "application/json");
            if (!answer || answer->status != 200) {
                throw std::runtime_error("A poller could not register");
            }
            const std::string token = Json::Parse(answer->body).At("token").AsText();
            _polls.push_back(
                {.request = fmt::format("GET {}messages?token={}&after=0&wait={} HTTP/1.1\r\nHost: x\r\n\r\n",
                                        PushRoutes::PREFIX, token, HOLD_SECONDS)});
        }
        _thread = std::thread([this] { Run(); });
    }

    ~Pollers()
    {
        _isDone = true;
        _thread.join();
    }

    Pollers(const Pollers&) = delete;
    Pollers& operator=(const Pollers&) = delete;

    /// Polls answered with nothing before their hold was over, and at its end or with a message.
    std::atomic<int> early = 0;
    std::atomic<int> answered = 0;
    /// Connections refused, reset or hung up on without an answer.
    std::atomic<int> failed = 0;
    /// The longest that a poll took to be answered, from its sending, waiting for a descriptor as it may.
    std::atomic<Clock::duration> longest = {};

private:
    struct Poll
    {
        std::string request;
        int socket = -1;
        Clock::time_point sent;
        std::string answer;
    };

    void Run()
    {
        for (Poll& poll : _polls) {
            Send(poll);
        }
        std::vector<pollfd> watches(_polls.size());
        while (!_isDone) {
            for (size_t index = 0; index < _polls.size(); ++index) {
                watches[index] = {.fd = _polls[index].socket, .events = POLLIN};
            }
            ::poll(watches.data(), watches.size(), 100);
            for (size_t index = 0; index < _polls.size(); ++index) {
                Poll& poll = _polls[index];
                if (poll.socket < 0) {
                    Send(poll);
                } else if (watches[index].revents != 0 && Receive(poll)) {
                    Judge(poll);
                    Send(poll);
                }
            }
        }
        for (const Poll& poll : _polls) {
            close(poll.socket);
        }
    }

    void Send(Poll& poll)
    {
        close(poll.socket);
        poll.socket = ConnectTo(_port);
        poll.sent = Clock::now();
        poll.answer.clear();
        if (poll.socket < 0 || send(poll.socket, poll.request.data(), poll.request.size(), MSG_NOSIGNAL) < 0) {
            ++failed;
        }
    }

    /// Whether the answer is whole: the server has closed the connection after it.
    static bool Receive(Poll& poll)
    {
        char bytes[4096];
        const ssize_t count = recv(poll.socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0) {
            poll.answer.append(bytes, static_cast<size_t>(count));
        }
        return count == 0 || (count < 0 && errno != EAGAIN);
    }

    void Judge(const Poll& poll)
    {
        const Clock::duration taken = Clock::now() - poll.sent;
        longest = std::max(longest.load(), taken);
        const size_t body = poll.answer.find("\r\n\r\n");
        if (!poll.answer.starts_with("HTTP/1.1 200 ") || body == std::string::npos) {
            ++failed;
        } else if (poll.answer.substr(body + 4) == "[]" && taken < std::chrono::seconds(HOLD_SECONDS)) {
            ++early;
        } else {
            ++answered;
        }
    }

    const int _port;
    std::vector<Poll> _polls;
    std::atomic<bool> _isDone = false;
    std::thread _thread;
};

/// A login of a new device whose client connects, pauses before its first byte, as one that a busy phone puts aside,
/// and then sends it whole: whether it was answered.
bool LogInAfterAPause(int port, const std::string& signingKey, int device, std::chrono::milliseconds pause)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string body = fmt::format("guid=bench-login-{}&timestamp={}", device,
                                         std::chrono::duration_cast<std::chrono::seconds>(now).count());
    const std::string request = fmt::format(
        "POST /api/login HTTP/1.1\r\nHost: x\r\nSignature: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
        Base64::Encode(Crypto::HmacSha256(signingKey, body)), FORM_TYPE, body.size(), body);
    const int socket = ConnectTo(port);
    if (socket < 0) {
        return false;
    }
    std::this_thread::sleep_for(pause);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd watch = {.fd = socket, .events = POLLIN};
    char bytes[64] = {};
    // As long as the game waits for a request's answer.
    const auto bound = static_cast<int>(HttpTimeouts{}.total * 1000);
    const bool isAnswered = poll(&watch, 1, bound) == 1 && recv(socket, bytes, sizeof bytes - 1, 0) > 0 &&
                            std::string_view(bytes).starts_with("HTTP/1.1 200 ");
    close(socket);
    return isAnswered;
}

/// The real server in a process of its own that may open as many descriptors as the first argument, with as many push
/// polls as the second that ask again at once, as the game's poller does, and twenty logins that each pause 0.3 s
/// between connecting and their first byte, ten seconds in: over 45 seconds, the polls answered early, before their
/// hold was over, and those of them before the logins came; those answered at the end of their hold; the longest that
/// one took; the server's processor time; and the logins answered. 256 descriptors leave 244 polls almost none to
/// spare, and 300 too few.
void HeldPollsAtTheDescriptorLimit(benchmark::State& state)
{
    constexpr int LOGINS = 20;
    constexpr auto LOGINS_AFTER = std::chrono::seconds(10);
    constexpr auto RUN = std::chrono::seconds(45);
    constexpr auto PAUSE = std::chrono::milliseconds(300);
    const MemoryProfile profile("descriptors");
    for (auto _ : state) {
        const ServerProcess server(profile, static_cast<rlim_t>(state.range(0)));
        const std::string signingKey = Deployment(profile.Path()).SigningKey();
        const double spentBefore = server.ProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::optional<Pollers> pollers(std::in_place, server.Port(), static_cast<size_t>(state.range(1)));
        std::this_thread::sleep_until(start + LOGINS_AFTER);
        state.counters["earlyBeforeLogins"] = pollers->early.load();
        std::atomic<int> logins = 0;
        std::vector<std::thread> clients;
        for (int device = 0; device < LOGINS; ++device) {
            clients.emplace_back(
                [&, device] { logins += LogInAfterAPause(server.Port(), signingKey, device, PAUSE) ? 1 : 0; });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        std::this_thread::sleep_until(start + RUN);
        const double spent = server.ProcessorSeconds() - spentBefore;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["early"] = pollers->early.load();
        state.counters["answered"] = pollers->answered.load();
        state.counters["failed"] = pollers->failed.load();
        state.counters["longestPollSeconds"] = std::chrono::duration<double>(pollers->longest.load()).count();
        state.counters["logins"] = logins.load();
        state.counters["serverCpuSeconds"] = spent;
        pollers.reset();
    }
}
BENCHMARK(HeldPollsAtTheDescriptorLimit)
    ->Args({256, 244})
    ->Args({256, 300})
    ->Args({8192, 244})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

/// Two guilds of fifteen members each, written into the profile's file while no server has it open, and each member's
/// access to their guild's chat.
std::vector<std::pair<std::string, Json>> WriteChattingGuilds(const MemoryProfile& profile)
{
    constexpr int GUILDS = 2;
    constexpr int MEMBERS = 15;
    {
        // The first start makes the keys.
        const LocalServer first(OptionsFor(profile));
    }
    PlayerStore store(profile.Path() / "Server" / "players.db");
    GuildStore guilds(store, Deployment(profile.Path()).ChatTokenKey());
    std::vector<std::pair<std::string, Json>> members;
    store.Transact([&] {
        for (int number = 1; number <= GUILDS; ++number) {
            GuildRecord guild;
            guild.id = fmt::format("bench-chat-{}", number);
            guild.name = fmt::format("Bench Chat {}", number);
            guild.icon = "GP_02";
            guild.createdAt = NOW;
            for (int member = 1; member <= MEMBERS; ++member) {
                GuildMemberRecord record;
                record.username = fmt::format("Talker {}", member);
                record.rank = member == 1 ? GuildRank::LEADER : GuildRank::SOLDIER;
                record.createdAt = NOW;
                guild.members.Add(fmt::format("bench-talker-{}-{}", number, member), record);
            }
            guilds.Save(guild);
            for (const auto& [playerId, member] : guild.members) {
                members.emplace_back(playerId, guilds.Chat().AccessOf(guild, playerId));
            }
        }
    });
    return members;
}

/// The real server in a process of its own that may open as many descriptors as the first argument, with as many push
/// polls as the second that ask again at once, and two guilds of fifteen members each following their chat by its
/// cursor, as the game does: ten seconds in, sixteen chat writes, one at a time, each followed by a login on the game's
/// port. Each write's time is from its sending to its answer, and each login's likewise, in seconds: the shortest, the
/// middle and the longest of each. 256 descriptors leave the 230 push polls and the 30 chat polls too few.
void ChatBesidePushPollsAtTheDescriptorLimit(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int WRITES = 16;
    constexpr auto WRITES_AFTER = std::chrono::seconds(10);
    const MemoryProfile profile("chat-descriptors");
    const std::vector<std::pair<std::string, Json>> members = WriteChattingGuilds(profile);
    for (auto _ : state) {
        std::optional<ServerProcess> server(std::in_place, profile, static_cast<rlim_t>(state.range(0)));
        const Deployment deployment(profile.Path());
        const std::string signingKey = deployment.SigningKey();
        const Testing::ChatClient chat(fmt::format("https://127.0.0.1:{}/", deployment.ChatPort()),
                                       deployment.ChatCertificate().certificate);
        const Clock::time_point start = Clock::now();
        std::optional<Pollers> pollers(std::in_place, server->Port(), static_cast<size_t>(state.range(1)));
        std::atomic<bool> isDone = false;
        std::vector<std::future<bool>> followers;
        for (const auto& [playerId, access] : members) {
            followers.push_back(std::async(std::launch::async, [&chat, &access, &isDone] {
                return chat.PollUntil(access, "never written", isDone);
            }));
        }
        std::this_thread::sleep_until(start + WRITES_AFTER);
        std::vector<double> writes;
        std::vector<double> logins;
        int failed = 0;
        for (int write = 0; write < WRITES; ++write) {
            const auto& [from, access] = members[static_cast<size_t>(write) % members.size()];
            const Clock::time_point sent = Clock::now();
            const Json written = chat.Write(access, from, fmt::format("Write {}", write)).get();
            writes.push_back(std::chrono::duration<double>(Clock::now() - sent).count());
            failed += written.IsObject() && !written.Contains("error") ? 0 : 1;
            const Clock::time_point loggingIn = Clock::now();
            failed += LogInAfterAPause(server->Port(), signingKey, write, std::chrono::milliseconds()) ? 0 : 1;
            logins.push_back(std::chrono::duration<double>(Clock::now() - loggingIn).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        std::ranges::sort(writes);
        std::ranges::sort(logins);
        state.counters["writeShortest"] = writes.front();
        state.counters["writeMiddle"] = writes[writes.size() / 2];
        state.counters["writeLongest"] = writes.back();
        state.counters["loginShortest"] = logins.front();
        state.counters["loginMiddle"] = logins[logins.size() / 2];
        state.counters["loginLongest"] = logins.back();
        state.counters["failed"] = failed;
        state.counters["pollsEarly"] = pollers->early.load();
        isDone = true;
        pollers.reset();
        // The followers' polls end with the server.
        server.reset();
    }
}
BENCHMARK(ChatBesidePushPollsAtTheDescriptorLimit)
    ->Args({256, 230})
    ->Args({8192, 230})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
} // namespace GameServer
