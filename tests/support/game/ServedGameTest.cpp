/*
 * Runs a game test against an embedded server reached over the curl transport. The constructor
 * starts the server and binds the protocol; Connect then logs in with the game's own models as the
 * targets of the answer. Answers come by callback, so Connect, Perform and Pull all go through
 * Await, which runs the game until the callback has fired. The protocol and the client share one
 * synchronizer.
 */
#include "support/game/ServedGameTest.h"

#include "base/Error.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/net/protocol/TesselNetworkProtocol.h"
#include "game/net/router/Network.h"
#include "platform/web/CurlTransport.h"
#include "server/EmbeddedServer.h"
#include "server/Rules.h"

namespace Testing {

using namespace GameServer;

ServedGameTest::ServedGameTest(ServerOptions options, Mode mode) : GameTest(ContextStart::AT_ONCE, mode)
{
    // Both folders must be set before the options are moved into the server; whatever the caller
    // put there is overwritten.
    options.profileFolder = profile.Path();
    options.contentFolder = BuildPath("content");
    EmbeddedServer::Start(std::move(options), CreateCurlTransport());
    Network::Instance().BindProtocol(New<TesselNetworkProtocol>(_synchronizer));
}

/// The server goes before its folder.
ServedGameTest::~ServedGameTest()
{
    // This body runs before any member is destroyed, so the profile folder still exists while the
    // server shuts down.
    SetGlobal<HttpTransport>(std::make_unique<ScriptedHttp>());
    SetGlobal<EmbeddedServer>(nullptr);
}

LocalServer& ServedGameTest::Server()
{
    // The time is told on each call, so a reference kept from an earlier call skips this step.
    Global<EmbeddedServer>().TellTime();
    return Global<EmbeddedServer>().Server();
}

const EventRule& ServedGameTest::SampleEvent(std::string_view identifier)
{
    // The table is keyed by id, so a search by identifier walks it and takes the first match.
    for (const auto& [eventId, event] : ServerRules().events.eventsById) {
        if (event.identifier == identifier) {
            return event;
        }
    }
    throw KeyNotFoundError(fmt::format("The sample has no event '{}'", identifier));
}

void ServedGameTest::Connect()
{
    const auto connection = New<ConnectionModel>();
    connection->player = &Get<PlayerProgressionModel>();
    connection->assetBundle = &Get<AssetBundleModel>();
    connection->events = &Get<EventModel>();
    connection->date = &Get<DateModel>();
    connection->store = &Get<StoreModel>();
    connection->motd = &Get<MOTDModel>();
    connection->populations = &Get<PopulationsModel>();
    connection->findItemPvp = &Get<FindItemPvpModel>();
    connection->objectiveEvents = &Get<ObjectiveEventsModel>();
    connection->segmentations = &Get<SegmentationModel>();

    NetworkService& client = Get<NetworkService>();
    const GameServerEndpoint endpoint{Global<DeploymentSettings>().ServerUrl(EnvironmentEnum::LIVE)};
    const int outcome = Await([&](NetworkCallback callback) {
        // Bound before Init, so that the answer can't arrive with nobody listening.
        client.connected.Bind(callback);
        client.Init(connection, GUID, endpoint, /*verbose=*/true, _synchronizer);
    });
    // A failed login is reported here but doesn't stop the test: the stock below is updated either
    // way.
    EXPECT_EQ(outcome, NO_CODE);
    connection->player->itemStock.UpdateAfterSync(ServerRules().items.itemIds, ServerRules().items.itemIdsByType);
}

void ServedGameTest::Arrange(FunctionRef<void(Player&)> edit)
{
    // The edit needs the player's id, which the first login fills in. A fresh test therefore
    // connects twice: once for the id, and once more to fetch the edited player.
    if (!Get<NetworkService>().IsInit()) {
        Connect();
    }
    Server().EditPlayer(Get<PlayerProgressionModel>().id, edit);
    Connect();
}

PlayerRecord ServedGameTest::Saved()
{
    PlayerRecord saved;
    // An edit that changes nothing, used to copy the record out. It needs an earlier login for the
    // player's id.
    Server().EditPlayer(Get<PlayerProgressionModel>().id, [&](Player& player) { saved = player.record; });
    return saved;
}

void ServedGameTest::GiveStartingSquad(PlayerLoadout& loadout)
{
    loadout.selectedSoldierByGridIndex = ServerRules().startingSoldierIdsByCell;
    loadout.selectedOrderIds.clear();
    // The rules give the starting orders as CRCs while the loadout wants ids, so each CRC is
    // searched for in the id table. A CRC without a match adds nothing. The selected ids are
    // cleared first, so a second call doesn't double them, but tactics of other orders stay.
    for (const uint32_t reference : ServerRules().startingOrderReferences) {
        for (const auto& [orderId, crc] : OrderIdHelper::OrderIdToCRC()) {
            if (crc == reference) {
                loadout.selectedOrderIds.push_back(static_cast<uint32_t>(orderId));
                loadout.orderIdToTactics.Set(static_cast<uint32_t>(orderId), {});
            }
        }
    }
}

int ServedGameTest::Perform(std::string activity, Json::Members parameters, Ref<Object> model)
{
    return Await(
        [&](NetworkCallback callback) { Get<NetworkService>().PushActivity({activity, parameters, model}, callback); });
}

int ServedGameTest::Pull(Ref<Object> model, bool useIdentifier)
{
    return Await(
        [&](NetworkCallback callback) { Get<NetworkService>().PullModel(model, nullptr, callback, useIdentifier); });
}

int ServedGameTest::Await(FunctionRef<void(NetworkCallback)> send)
{
    class Waiter final : public Object
    {
    public:
        // The code counts only on success: (true, 7) gives 7, while (false, 7) gives FAILED, which
        // is -2.
        void OnAnswer(bool success, int code) { outcome = success ? code : FAILED; }

        std::optional<int> outcome;
    };

    Waiter waiter;
    send({&waiter, &Waiter::OnAnswer});
    EXPECT_TRUE(RunUntil([&] { return waiter.outcome.has_value(); }));
    // Without an answer in time the expectation above fails, and the caller gets the same FAILED
    // as for a refused request.
    return waiter.outcome.value_or(FAILED);
}

} // namespace Testing
