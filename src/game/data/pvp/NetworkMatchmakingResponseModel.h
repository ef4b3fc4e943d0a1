#pragma once

#include "game/data/network/NetworkCommonResponseModel.h"

namespace Halberd {

class PvpMatch;

/// The answer to "pvp.enter" and "guild.pvp.enter": the opponents, in the server's order.
class NetworkMatchmakingResponseModel final : public NetworkCommonResponseModel
{
    DECLARE_TYPE(NetworkMatchmakingResponseModel, NetworkCommonResponseModel);

public:
    static void Describe(TypeBuilder<NetworkMatchmakingResponseModel>& type);

    std::vector<Ref<PvpMatch>> matchs;
};

} // namespace Halberd
