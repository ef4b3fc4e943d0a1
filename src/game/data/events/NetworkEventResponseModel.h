#pragma once

#include "game/data/events/PointDetails.h"
#include "game/data/loot/NetworkLootResponseModel.h"

namespace Halberd {

/// The answer to "event.play": the loot, and the points.
class NetworkEventResponseModel final : public NetworkLootResponseModel
{
    DECLARE_TYPE(NetworkEventResponseModel, NetworkLootResponseModel);

public:
    static void Describe(TypeBuilder<NetworkEventResponseModel>& type);

    void Clear() override;

    PointDetails pointDetails;
};

} // namespace Halberd
