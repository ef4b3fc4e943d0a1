/*
 * Feeds one network error after another to a single handler and compares the reaction it picks
 * with the expected text. Every reaction slot is filled with a lambda that appends to one shared
 * string, so a wrong slot, a second reaction or a missing one all change the result. Refusal
 * builds the errors that carry a server status.
 */
#include "game/net/answers/VantorErrorNetworkHandler.h"
#include "game/net/router/DownloadErrors.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using ErrorRoutingTest = Testing::EngineTest;

// The status goes in twice, to the constructor and as user data, and one further key tells what
// kind of request was refused.
Ref<NetworkErrorEventArgs> Refusal(int status, const char* key, std::string value)
{
    const Ref<NetworkErrorEventArgs> error = CreateProtocolError(status);
    error->SetUserdata(ProtocolErrorKeys::INT_RESPONSE_CODE, status);
    error->SetUserdata(key, std::move(value));
    return error;
}

TEST_F(ErrorRoutingTest, EachFailureHasOneReaction)
{
    std::string seen;
    const auto handler = New<VantorErrorNetworkHandler>();
    const auto noting = [&](std::string slot) -> VantorErrorNetworkHandler::Reaction {
        // The slot name is captured by copy because the parameter ends with the call, while seen
        // is shared by reference. Code and action are joined without a space, as in "maintenance
        // MAINTENANCE 503/pack".
        return {handler.Get(), [&seen, slot](const ResponseInfo& info) {
                    seen += slot + " " + info.TypeError() + " " + std::to_string(info.codeError) + info.action;
                }};
    };
    handler->connectionLost = noting("lost");
    handler->connectionLow = noting("low");
    handler->maintenance = noting("maintenance");
    handler->accessDenied = noting("denied");
    handler->customError = noting("custom");
    handler->networkError = noting("error");
    handler->bundleDownloadCancelled = {handler.Get(), [&] { seen += "cancelled"; }};
    handler->lowDiscSpace = {handler.Get(), [&] { seen += "disc"; }};
    handler->bundleDownloadError = {handler.Get(), [&](const std::string& name, const std::string&) { seen += name; }};

    using namespace ProtocolErrorKeys;
    // Status alone does not decide. A 503 that names a bundle goes to the download reaction, one
    // with an address to maintenance. A 403 is split by method: GET is a denied pull, POST a
    // denied activity, and PUT gets no reaction. Errors without a status report -1.
    const std::pair<Ref<NetworkErrorEventArgs>, std::string> cases[]{
        {New<ConnectionLostEventArgs>(), "lost CONNECTION_LOST -1"},
        {New<RequestTimeoutEventArgs>(), "low LOW_CONNECTION -1"},
        {New<ConnectionErrorEventArgs>(), "error NETWORK_ERROR -1"},
        {New<AssetBundleDownloadingCanceledArgs>(), "cancelled"},
        {New<LowDiscSpaceErrorEventArgs>(), "disc"},
        {Refusal(503, DownloadingProtocolErrorKeys::STRING_NAME, "game_info"), "game_info"},
        {Refusal(503, STRING_ADDRESS, "/pack"), "maintenance MAINTENANCE 503/pack"},
        {Refusal(403, STRING_HTTP_METHOD, "GET"), "denied PULL_DENIED 403"},
        {Refusal(403, STRING_HTTP_METHOD, "POST"), "denied ACTIVITY_DENIED 403"},
        {Refusal(403, STRING_HTTP_METHOD, "PUT"), ""},
        {Refusal(400, STRING_HTTP_METHOD, "GET"), "custom CUSTOM_ERROR 400"},
        {Refusal(404, STRING_HTTP_METHOD, "GET"), "error NETWORK_ERROR 404"},
    };
    for (const auto& [error, expected] : cases) {
        handler->Handle(*error);
        // The exchange empties the string for the next row while comparing this one.
        EXPECT_EQ(std::exchange(seen, ""), expected);
    }
}

} // namespace
} // namespace Halberd
