/*
 * Converts a parsed answer, merges its "response" into the model and then passes the whole answer,
 * with the request, to the data layer. Anything but an object is dropped.
 */
#include "game/net/protocol/VantorObjectSynchronizer.h"

#include "base/json/Json.h"
#include "framework/game/Game.h"
#include "game/net/protocol/ResponseConverters.h"
#include "game/net/protocol/TesselRequests.h"

namespace Halberd {

void VantorObjectSynchronizer::SyncAnswer(Object& model, Json parsed)
{
    if (!parsed.IsObject()) {
        return;
    }

    // An empty request marks the login, for which converters that need a request are skipped.
    const Ref<TesselRequest> request = currentRequest;
    const Json answer = ConvertToMultiModelFormat(std::move(parsed), model, request != nullptr);
    if (const Json& response = answer.At(RESPONSE_DATA_BINDING_ID); response.IsObject()) {
        SyncMembers(model, response.AsObject());
    }
    Game::Instance().data.Synchronize(answer.AsObject(), request.Get());
}

} // namespace Halberd
