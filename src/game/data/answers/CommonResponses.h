#pragma once

#include "base/types/Type.h"
#include "game/data/player/RewardList.h"

namespace Halberd {

class PromptOffer;

// The parts that the response converters cut out of any answer, and file under a data id.

/// Prompts that the request has set off.
class NetworkAdHocAdvertResponse final : public Object
{
    DECLARE_TYPE(NetworkAdHocAdvertResponse, Object);

public:
    static constexpr char DATA_BINDING_ID[] = "adHocAdvert";

    static void Describe(TypeBuilder<NetworkAdHocAdvertResponse>& type);

    std::vector<Ref<PromptOffer>> adHocAdvert;
};

/// Items given on top of the loot.
class NetworkBonusItemsResponse final : public Object
{
    DECLARE_TYPE(NetworkBonusItemsResponse, Object);

public:
    static constexpr char DATA_BINDING_ID[] = "bonusItems";

    static void Describe(TypeBuilder<NetworkBonusItemsResponse>& type);

    OrderedMap<uint32_t, int> bonusItems;
};

/// Objectives that the request has completed.
class NetworkCompletedObjectiveResponse final : public Object
{
    DECLARE_TYPE(NetworkCompletedObjectiveResponse, Object);

public:
    static constexpr char DATA_BINDING_ID[] = "completedObjectives";

    static void Describe(TypeBuilder<NetworkCompletedObjectiveResponse>& type);

    std::vector<uint32_t> completedObjectiveIds;
};

/// What a purchase gave. The members are those of NetworkStorePurchaseResponseModel.
class NetworkOfferPurchaseResponse final : public Object
{
    DECLARE_TYPE(NetworkOfferPurchaseResponse, Object);

public:
    static constexpr char DATA_BINDING_ID[] = "offer.inApp";

    static void Describe(TypeBuilder<NetworkOfferPurchaseResponse>& type);

    std::vector<RewardList> loots;
    OrderedMap<uint32_t, int> bonusItems;
    uint32_t sequence = 0;
    std::string freeNext;
    int freeCurrentStack = 0;

    /// Absent when the price stays.
    std::optional<uint32_t> updatedPrice;
    int totalPurchases = 0;
};

} // namespace Halberd
