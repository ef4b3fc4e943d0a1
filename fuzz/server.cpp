// The local server's requests, to the game's own server and to every stand-in, as the game and its SDKs send them: a
// first line with the method and the address, then the body. A game server's activity is stamped and signed as the
// client signs, with the token of the last answer, so that it reaches its route; a pull carries the token. In the
// address and the body, "{chat}" and "{session}" stand for the player's access to their guild's chat, "{account}"
// and "{idToken}" for their sign-in at the platform's game service, and "{orderId}" and "{receipt}" (percent-encoded,
// as a form carries it) for a crate of gold that the player bought at the platform's store and has yet to redeem.
//
// A request that the server cannot take is refused with a status of its own. An answer of 500, which says that the
// server failed, and a JSON answer that the strict reader refuses are faults.

#include "FuzzSupport.h"
#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "engine/crypto/Crypto.h"
#include "server/Deployment.h"
#include "server/LocalServer.h"
#include "server/routes/PushRoutes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace GameServer;

namespace {

constexpr char GUID[] = "fuzzed-device";
constexpr std::string_view API_PREFIX = "/api/";

/// The server's clock stands still, so that a run repeats and the seeds' times stay in its window.
const DateTime NOW(2026, 3, 2, 12);

struct Session
{
    std::unique_ptr<LocalServer> server;
    std::string signingKey;
    std::string token;
    OrderedMap<std::string, std::string> placeholders;
};

Session& TheSession()
{
    static Session session;
    return session;
}

/// The compiled content whose rules the server plays by: HALBERD_CONTENT, or the everyday build's.
std::filesystem::path ContentFolder()
{
    const char* folder = std::getenv("HALBERD_CONTENT");
    return folder ? folder : "build/dev/content";
}

HttpMessage Request(HttpMethod method, std::string url, std::string body = {})
{
    return {.method = method, .url = std::move(url), .body = std::move(body)};
}

/// Stamps and signs an activity of the game's own server, unless the body gives a time of its own.
void Sign(HttpMessage& request)
{
    const Session& session = TheSession();
    if (request.body.find("timestamp=") == std::string::npos) {
        request.body += fmt::format("{}timestamp={}", request.body.empty() ? "" : "&", NOW.ToUnixSeconds());
    }
    request.headers.push_back({"Signature", Base64::Encode(Crypto::HmacSha256(session.signingKey, request.body))});
}

HttpResponse Send(HttpMessage request)
{
    Session& session = TheSession();
    if (request.url.starts_with(API_PREFIX)) {
        request.headers.push_back({"Authorization", session.token});
        if (request.method == HttpMethod::POST) {
            Sign(request);
        }
    }
    // A held poll of the push service would wait for a message that never comes.
    const std::string polls = fmt::format("{}messages?", PushRoutes::PREFIX);
    if (request.url.starts_with(polls)) {
        request.url.insert(polls.size(), "wait=0&");
    }
    HttpResponse answer = session.server->Serve(request);
    if (const std::string* token = FindHeader(answer.headers, "Authorization")) {
        session.token = *token;
    }
    return answer;
}

Json SendForJson(HttpMessage request)
{
    return Json::Parse(Send(std::move(request)).body);
}

/// Logs in, joins a guild, signs in at the platform and buys at its store, so that the inputs reach the routes behind
/// each.
void SetUp(Session& session)
{
    Send(Request(HttpMethod::POST, "/api/login", fmt::format("guid={}", GUID)));
    const Json joined = SendForJson(Request(HttpMethod::POST, "/api/player/activity/guild.apply", "guildId=IRON_TIDE"));
    const Json& chat = joined.At("response").At("guild").At("chat");
    session.placeholders.Set("{chat}", chat.At("qorvmobiAccessToken").AsText());
    session.placeholders.Set("{session}", chat.At("id").AsText());

    const Json signedIn =
        SendForJson(Request(HttpMethod::POST, "/platform/v1/signin", R"({"installation":"fuzzed-installation"})"));
    session.placeholders.Set("{account}", signedIn.At("userId").AsText());
    session.placeholders.Set("{idToken}", signedIn.At("idToken").AsText());

    const Json sale = SendForJson(
        Request(HttpMethod::POST, "/store/v1/purchases",
                R"({"installation":"fuzzed-installation","productId":"halberd.gold.crate","culture":"en-US"})"));
    session.placeholders.Set("{orderId}", sale.At("orderId").AsText());
    session.placeholders.Set("{receipt}", PercentEncoding::Encode(sale.At("receipt").AsText()));
}

std::string WithPlaceholders(std::string_view text)
{
    std::string filled(text);
    for (const auto& [placeholder, value] : TheSession().placeholders) {
        filled = Strings::Replace(filled, placeholder, value);
    }
    return filled;
}

[[noreturn]] void Stop(const HttpMessage& request, const HttpResponse& answer, const char* what)
{
    std::fprintf(stderr, "%s: %s %s\n%s\n", what, EnumName(request.method).c_str(), request.url.c_str(),
                 answer.body.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("halberd-fuzz-server-" + std::to_string(getpid()));
    std::filesystem::remove_all(profile);
    Session& session = TheSession();
    session.server = std::make_unique<LocalServer>(ServerOptions{
        .profileFolder = profile,
        .contentFolder = ContentFolder(),
        .utcNow = [] { return NOW; },
        .chatPollHold = {},
    });
    session.signingKey = Deployment(profile).SigningKey();
    SetUp(session);
    ForgetConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = FuzzText(data, size);
    const size_t end = input.find('\n');
    const std::string_view head = input.substr(0, end);
    const std::string_view body = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const size_t space = head.find(' ');
    const std::optional<HttpMethod> method = TryParseEnum<HttpMethod>(head.substr(0, space));
    if (!method || space == std::string_view::npos) {
        return 0;
    }

    const HttpMessage request = Request(*method, WithPlaceholders(head.substr(space + 1)), WithPlaceholders(body));
    const HttpResponse answer = Send(request);
    if (answer.status == 500) {
        Stop(request, answer, "The server failed");
    }
    const std::string* type = FindHeader(answer.headers, "Content-Type");
    if (type && *type == "application/json") {
        try {
            Json::Parse(answer.body);
        } catch (const FormatError&) {
            Stop(request, answer, "The server wrote JSON that it cannot read");
        }
    }
    ForgetConsole();
    return 0;
}
