#pragma once

#include "game/data/network/NetworkCommonResponseModel.h"
#include "game/data/player/LevelUpResponse.h"

namespace Halberd {

/// The answer to every request that gives loot.
class NetworkLootResponseModel : public NetworkCommonResponseModel
{
    DECLARE_TYPE(NetworkLootResponseModel, NetworkCommonResponseModel);

public:
    static void Describe(TypeBuilder<NetworkLootResponseModel>& type);

    /// Keeps `bonusItems`.
    void Clear() override;

    /// Quantities by item.
    OrderedMap<uint32_t, int> loots;
    OrderedMap<uint32_t, int> bonusItems;

    /// The gacha sequence that reveals the loot, if any does.
    uint32_t sequence = 0;

    LevelUpResponse levelup;
};

} // namespace Halberd
