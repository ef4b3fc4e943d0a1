// The local game server's requests, as a client that has logged in sends them: a first line with the path beneath
// "/api/" (with "GET " before it for a pull), then the form. Each is signed as the client signs, so that it reaches its
// route. A request that the server cannot take is refused with a RequestError; anything else thrown is a fault, which
// the server would answer with 500.

#include "FuzzSupport.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "server/Deployment.h"
#include "server/GameApi.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace GameServer;

namespace {

constexpr char GUID[] = "fuzzed-device";
constexpr std::string_view GET = "GET ";

struct Session
{
    std::unique_ptr<GameApi> api;
    std::string signingKey;
    std::string token;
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

HttpMessage Signed(std::string body, const std::string& token)
{
    HttpMessage request{.method = HttpMethod::POST};
    request.headers.push_back({"Signature", Base64::Encode(Crypto::HmacSha256(TheSession().signingKey, body))});
    request.headers.push_back({"Authorization", token});
    request.body = std::move(body);
    return request;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("halberd-fuzz-server-" + std::to_string(getpid()));
    std::filesystem::remove_all(profile);
    Session& session = TheSession();
    session.api = std::make_unique<GameApi>(ServerOptions{.profileFolder = profile, .contentFolder = ContentFolder()});
    session.signingKey = Deployment(profile).SigningKey();
    const HttpResponse login = session.api->Post("login", Signed(std::string("guid=") + GUID, ""));
    session.token = *FindHeader(login.headers, "Authorization");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = FuzzText(data, size);
    const size_t end = input.find('\n');
    std::string_view path = input.substr(0, end);
    const std::string_view form = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    Session& session = TheSession();
    try {
        if (path.starts_with(GET)) {
            path.remove_prefix(GET.size());
            HttpMessage request;
            request.headers.push_back({"Authorization", session.token});
            session.api->Get(path, request, "http://127.0.0.1/");
        } else {
            const HttpResponse answer = session.api->Post(path, Signed(std::string(form), session.token));
            // The next request goes on from the answer's serial, as the client's would.
            if (const std::string* token = FindHeader(answer.headers, "Authorization")) {
                session.token = *token;
            }
        }
    } catch (const RequestError&) {
    }
    ForgetConsole();
    return 0;
}
