/*
 * Follows the start of the bundle manager from asking for the address of its pack to having the
 * pack loaded. The fixture installs the application parts, puts a NetworkService in a context,
 * gives Network a protocol and logs the client in; InitBundles then runs the manager's task to its
 * end. Answers are served in the order they were queued, so a test queues the address first and
 * the pack after it.
 */
#include "game/net/requests/PackUrlRequests.h"

#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/AbstractContextProxy.h"
#include "game/app/ApplicationParts.h"
#include "game/bundles/Bundles.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/bundles/VennicPackUrlModel.h"
#include "game/data/session/UIModel.h"
#include "game/net/client/NetworkService.h"
#include "game/net/mocks/PackUrlMock.h"
#include "game/net/protocol/TesselNetworkProtocol.h"
#include "game/net/protocol/VantorObjectSynchronizer.h"
#include "game/net/router/Network.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

namespace Halberd {
namespace {

class PackUrlContextProxy final : public Tessel::AbstractContextProxy
{
    DECLARE_TYPE(PackUrlContextProxy, Tessel::AbstractContextProxy);

    Ref<Tessel::AbstractContext> CreateContext() override
    {
        // The login and the address request both rely on this context, so it is added to the scene
        // before the client is looked up.
        const auto context = New<Tessel::AbstractContext>();
        context->BindModel<UIModel>();
        context->BindModel<VennicPackUrlModel>();
        context->BindService<NetworkService>();
        return context;
    }
};

class PackUrlRequestsTest : public Testing::EngineTest
{
protected:
    PackUrlRequestsTest()
    {
        ApplicationParts::Install();
        Global<DeploymentSettings>().signingKey = "test";
        SceneObject::Create("Context").AddComponent<PackUrlContextProxy>();
        // One synchronizer serves both the protocol and the client.
        const auto synchronizer = New<VantorObjectSynchronizer>();
        Network::Instance().BindProtocol(New<TesselNetworkProtocol>(synchronizer));

        const auto client = Tessel::AbstractContextAccessor::GetService<NetworkService>();
        http.Answer("{}");
        client->Init(New<UIModel>(), "guid", {"https://host/api/"}, false, synchronizer);
        EXPECT_TRUE(RunUntil([&] { return client->IsInit(); }));
        // Drops the login, so index 0 in the tests is the first request made for the bundles.
        http.sent.clear();
    }

    void InitBundles()
    {
        Bundles& bundles = Bundles::Instance();
        const Future<> init =
            StartTask(bundles, bundles.Init<GetVennicPackUrlRequestProvider>(RuntimePlatform::Android, "DEV"));
        RunUntil([&] { return init.IsDone(); });
        // Result passes on the exception of a failed task; without it a failed start would go
        // unnoticed here.
        init.Result();
    }

    Testing::ScriptedHttp& http = Testing::ScriptedHttp::Install();
};

TEST_F(PackUrlRequestsTest, TheServersAddressLeadsTheManagerToThePack)
{
    // The manager fills in the placeholders, DEV for the category and Android for the platform. A
    // bundle's relative address then takes the place of "pack.json", giving
    // ".../DEV/Android/game_info_1".
    http.Answer(R"({"response": {"url": "https://packs/{CATEGORY}/{PLATFORM}/pack.json"}})");
    http.Answer(R"({"bundles": [{"name": "game_info", "url": "game_info_1"}]})");
    InitBundles();

    ASSERT_EQ(http.sent.size(), 2);
    EXPECT_EQ(http.sent[0].url, "https://host/api/assetbundle/Android/url");
    EXPECT_EQ(Bundles::Instance().Pack().Bundles().at(0).url, "https://packs/DEV/Android/game_info_1");
}

TEST_F(PackUrlRequestsTest, TheMockAsksThePackServiceForItsLatestPack)
{
    Global<DeploymentSettings>().packServiceUrl = "https://packs.example";
    // The mock takes over the address request and needs the service address set above. One queued
    // answer is enough, because the only request sent is the one to the pack service.
    Network::Instance().BindMocks({&TypeOf<GetVennicPackUrlInstantRequestMock>()});
    http.Answer(R"({"bundles": [{"name": "game_info", "url": "game_info_1"}]})");
    InitBundles();

    ASSERT_EQ(http.sent.size(), 1) << "the game server is not asked";
    EXPECT_EQ(http.sent[0].url, "https://packs.example/vennic/api/project/VANTOR/category/DEV/pack/Android/latest");
    EXPECT_TRUE(Bundles::Instance().IsReady());
}

TEST_F(PackUrlRequestsTest, WithoutAnAddressInitFails)
{
    // The refused request leaves the model without an address, and the manager turns that into the
    // exception that InitBundles passes on.
    http.Answer("{}", 403);
    EXPECT_EQ(Testing::ThrownMessage([&] { InitBundles(); }), "The address of the bundle pack has not arrived");
    EXPECT_FALSE(Bundles::Instance().IsReady());
    // The refusal is logged twice, once for the failed pull and once with its status.
    EXPECT_EQ(console.Take("OnModelPullingFinished failed"), 1);
    EXPECT_EQ(console.Take("resulted in 403"), 1);
}

} // namespace
} // namespace Halberd
