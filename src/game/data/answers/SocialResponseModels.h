#pragma once

#include "game/data/network/NetworkResponseModel.h"

namespace Halberd {

class PlayerProgressionModel;

/// The answer to "social.connect".
class NetworkSocialConnectResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkSocialConnectResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkSocialConnectResponseModel>& type);

    /// The player whom the social account is tied to.
    Ref<PlayerProgressionModel> result;
};

/// Whether the social account has been untied.
class NetworkSocialDisconnectResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkSocialDisconnectResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkSocialDisconnectResponseModel>& type);

    bool result = false;
};

} // namespace Halberd
