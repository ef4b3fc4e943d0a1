#pragma once

#include "game/data/loot/NetworkLootResponseModel.h"
#include "game/data/objectives/ObjectiveResponse.h"

namespace Halberd {

/// The answer to a claim: the loot, and the new state of the objectives claimed.
class NetworkObjectiveClaimResponseModel final : public NetworkLootResponseModel
{
    DECLARE_TYPE(NetworkObjectiveClaimResponseModel, NetworkLootResponseModel);

public:
    static void Describe(TypeBuilder<NetworkObjectiveClaimResponseModel>& type);

    void Clear() override;

    OrderedMap<uint32_t, ObjectiveResponse> idToObjectiveResponse;
};

} // namespace Halberd
