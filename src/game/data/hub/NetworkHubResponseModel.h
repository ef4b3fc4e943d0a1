#pragma once

#include "game/data/guild/GuildConfig.h"
#include "game/data/network/NetworkResponseModel.h"
#include "game/data/store/HubBannerConfig.h"

namespace Halberd {

/// The answer to "HUB_GET_INFO". Reset it before each request, or it keeps a guild or a banner that is gone.
class NetworkHubResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkHubResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkHubResponseModel>& type);

    void Reset() override;

    int unreadMessageQuantity = 0;
    Ref<GuildConfig> guild;
    bool allObjectiveCompleted = false;
    Ref<HubBannerConfig> hubBanner;
};

} // namespace Halberd
