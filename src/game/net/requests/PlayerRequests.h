#pragma once

#include "game/net/requests/TesselCommonPushActivityRequest.h"

namespace Halberd {

/// Tells PlayerModel how it went, whichever way.
class UpdatePlayerNameRequest final : public TesselCommonPushActivityRequest
{
    DECLARE_TYPE(UpdatePlayerNameRequest, TesselCommonPushActivityRequest);

public:
    UpdatePlayerNameRequest(std::string name, bool provideName, bool isEdit);

private:
    void InitializeResponseModel() override;
    void OnCallback(bool success, const Json& rawData) override;
};

/// Sends which families of notifications the player wants.
class PlayerNotificationUpdateRequest final : public TesselPushActivityRequest
{
    DECLARE_TYPE(PlayerNotificationUpdateRequest, TesselPushActivityRequest);

public:
    PlayerNotificationUpdateRequest();
};

/// Registers the device for push notifications. `kelvaId` is the player's id with the analytics service.
class RegisterMeridianRequest final : public TesselPushActivityRequest
{
    DECLARE_TYPE(RegisterMeridianRequest, TesselPushActivityRequest);

public:
    RegisterMeridianRequest(std::string token, std::string kelvaId);
};

} // namespace Halberd
