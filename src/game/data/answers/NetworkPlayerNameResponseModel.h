#pragma once

#include "game/data/network/NetworkCommonResponseModel.h"

namespace Halberd {

/// The answer to a change of name. Its class alone has the name moved to PlayerModel.
class NetworkPlayerNameResponseModel final : public NetworkCommonResponseModel
{
    DECLARE_TYPE(NetworkPlayerNameResponseModel, NetworkCommonResponseModel);
};

} // namespace Halberd
