#pragma once

#include "game/data/network/NetworkCommonResponseModel.h"
#include "game/data/player/RewardList.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

/// The store, when it is pulled.
class NetworkStoreResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkStoreResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkStoreResponseModel>& type);

    std::vector<Ref<StoreOffer>> offers;
    int totalStoreVisits = 0;
    int totalPurchases = 0;
};

/// The answer to a purchase.
class NetworkStorePurchaseResponseModel final : public NetworkCommonResponseModel
{
    DECLARE_TYPE(NetworkStorePurchaseResponseModel, NetworkCommonResponseModel);

public:
    static void Describe(TypeBuilder<NetworkStorePurchaseResponseModel>& type);

    /// Keeps `bonusItems`.
    void Clear() override;

    /// One list for each opening or pack.
    std::vector<RewardList> loots;

    /// Such as the tokens that are given for a soldier whom the player has already.
    OrderedMap<uint32_t, int> bonusItems;

    /// The gacha sequence that reveals the loot.
    uint32_t sequence = 0;

    /// The offer's terms after the purchase.
    std::string freeNext;
    int freeCurrentStack = 0;
    uint32_t updatedPrice = 0;

    int totalPurchases = 0;

    /// The server's own id of a real-money purchase.
    std::string transactionId;
};

/// The server's count of one item, when it is pulled.
class NetworkInventoryResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkInventoryResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkInventoryResponseModel>& type);

    /// Set before the pull.
    uint32_t itemId = 0;
    int value = 0;
};

} // namespace Halberd
