/*
 * Builds the activities for the player's name, the notification settings and the registration of a
 * Meridian token. Each constructor fills the parameters at once, partly from the current models,
 * so those must be up to date before a request is created.
 */
#include "game/net/requests/PlayerRequests.h"

#include "base/text/Strings.h"
#include "framework/core/GameAccessor.h"
#include "game/data/answers/NetworkPlayerNameResponseModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/notifications/NotificationsModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

UpdatePlayerNameRequest::UpdatePlayerNameRequest(std::string name, bool provideName, bool isEdit)
    : TesselCommonPushActivityRequest(RouteHelper::PLAYER_USERNAME)
{
    params.Add(RouteHelper::USERNAME, std::move(name));
    params.Add(RouteHelper::PROVIDENAME, provideName);
    params.Add(RouteHelper::EDITNAME, isEdit);
}

void UpdatePlayerNameRequest::InitializeResponseModel()
{
    // The type selects the converter that moves username and hashtag from the response to the
    // player's storage.
    networkReponseModel = New<NetworkPlayerNameResponseModel>();
}

void UpdatePlayerNameRequest::OnCallback(bool success, const Json& rawData)
{
    // The base deals with the outcome first; the player model is notified afterwards, on failure
    // as well.
    TesselCommonPushActivityRequest::OnCallback(success, rawData);
    GameAccessor::GetModel<PlayerModel>()->NotifyUsernameChanged(success);
}

PlayerNotificationUpdateRequest::PlayerNotificationUpdateRequest()
    : TesselPushActivityRequest({RouteHelper::PLAYER_NOTIFICATION})
{
    // Read here, not at sending: a later change of the mask needs a new request.
    params.Add("mask", static_cast<int>(GameAccessor::GetModel<NotificationsModel>()->notificationMask));
}

RegisterMeridianRequest::RegisterMeridianRequest(std::string token, std::string kelvaId)
    : TesselPushActivityRequest({RouteHelper::MERIDIAN_REGISTER})
{
    params.Add("token", std::move(token));
    params.Add("kelvaId", std::move(kelvaId));
    // Turns a culture name such as "en-US" into "en_US".
    params.Add("lang", Strings::Replace(GameAccessor::GetModel<LocalizationModel>()->Culture().name, "-", "_"));
}

} // namespace Halberd
