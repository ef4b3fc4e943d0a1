#pragma once

#include "framework/tessel/IModel.h"
#include "game/data/items/Price.h"

namespace Halberd {

/// The answer to "event.energy", which buys a full refill of an event's attempts.
class NetworkEventEnergyResponseModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(NetworkEventEnergyResponseModel, Object);

public:
    static void Describe(TypeBuilder<NetworkEventEnergyResponseModel>& type);

    void Reset() override {}
    void Destroy() override {}

    /// What the next refill will cost.
    Price energyPrice;
    std::vector<uint32_t> completedObjectiveIds;
};

} // namespace Halberd
