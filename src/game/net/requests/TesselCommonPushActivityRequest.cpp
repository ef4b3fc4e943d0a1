/*
 * Finishes an activity's answer in two steps: the base class handles it, and OnAccepted follows if
 * IsAccepted agrees.
 */
#include "game/net/requests/TesselCommonPushActivityRequest.h"

#include "game/data/bridge/TesselBridge.h"
#include "game/data/network/NetworkCommonResponseModel.h"
#include "game/data/player/PlayerProgressionModel.h"

namespace Halberd {

TesselCommonPushActivityRequest::TesselCommonPushActivityRequest(std::string name, Json::Members parameters)
    : TesselPushActivityRequest({std::move(name), std::move(parameters)}),
      _playerProgressionModel(GetTesselModel<PlayerProgressionModel>(this))
{
}

void TesselCommonPushActivityRequest::InitializeResponseModel()
{
    networkReponseModel = New<NetworkCommonResponseModel>();
}

void TesselCommonPushActivityRequest::OnCallback(bool success, const Json& rawData)
{
    // The base goes first, so that OnAccepted runs on models and a sender that have already seen
    // the answer.
    TesselPushActivityRequest::OnCallback(success, rawData);
    if (IsAccepted(success, rawData)) {
        OnAccepted();
    }
}

} // namespace Halberd
