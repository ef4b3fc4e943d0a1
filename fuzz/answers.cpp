// The merge of the game server's answers into the client's models: whatever does not fit costs a warning and that
// one value, never an exception.

#include "FuzzSupport.h"
#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "game/app/GameTypes.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/hub/NetworkHubResponseModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/data/time/DateModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/net/ObjectSynchronizer.h"

using namespace Halberd;
using namespace Base;

namespace {

/// The login's answer goes into the live models, as the start-up points them.
Ref<ConnectionModel> NewConnection()
{
    const auto connection = New<ConnectionModel>();
    // Every sub-model is a new object on each call, so no two inputs share one through the
    // connection.
    connection->player = New<PlayerProgressionModel>();
    connection->assetBundle = New<AssetBundleModel>();
    connection->events = New<EventModel>();
    connection->date = New<DateModel>();
    connection->store = New<StoreModel>();
    connection->motd = New<MOTDModel>();
    connection->populations = New<PopulationsModel>();
    connection->findItemPvp = New<FindItemPvpModel>();
    connection->objectiveEvents = New<ObjectiveEventsModel>();
    connection->segmentations = New<SegmentationModel>();
    return connection;
}

} // namespace

// libFuzzer calls this once, before the first input. The types go into a global registry, so one
// registration serves the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterGameTypes(Global<TypeRegistry>());
    return 0;
}

// There is no try block here: an exception that escapes the merge ends the run as a crash, which
// is how the promise of warnings only is tested.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The view borrows libFuzzer's buffer, which is good only until this call returns, and no NUL
    // ends it.
    const std::string_view answer = FuzzText(data, size);
    ObjectSynchronizer synchronizer;
    // Built anew for each input, so that values merged from one do not linger in these models for
    // the next.
    const Ref<Object> models[] = {
        NewConnection(),
        New<NetworkHubResponseModel>(),
        New<NetworkGuildHubResponseModel>(),
        New<NetworkStorePurchaseResponseModel>(),
        New<PvpModel>(),
    };
    // The input does not choose its model: the same text is merged into each root in turn, through
    // one synchronizer.
    for (const Ref<Object>& model : models) {
        synchronizer.SyncObject(*model, answer);
    }
    ForgetConsole();
    // Zero lets libFuzzer keep the input in its corpus if it reached new code.
    return 0;
}
