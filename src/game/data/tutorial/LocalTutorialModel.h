#pragma once

#include "game/data/orders/OrderLoadout.h"
#include "game/data/soldiers/SoldierLoadout.h"

namespace Halberd {

class PlayerLoadout;
class SoldierProgression;
class StoreOffer;

/// What a player has gained in the forced tutorial, of which the server knows nothing yet. The device keeps it until
/// that tutorial is over.
struct LocalTutorialModel
{
    static void Describe(TypeBuilder<LocalTutorialModel>& type);

    std::vector<Ref<SoldierProgression>> activatedSoldiers;
    std::vector<uint32_t> fullSoldierIds;

    std::vector<Ref<PlayerLoadout>> playerLoadouts;
    std::vector<SoldierLoadout> soldierLoadouts;
    std::vector<OrderLoadout> orderLoadouts;

    Ref<StoreOffer> currentStoreOffer;
    std::vector<Ref<StoreOffer>> offers;
    std::vector<uint32_t> purchasedOffers;
    uint32_t gachaSequence = 0;

    int oldPlayerXpAmount = 0;
    int oldPlayerLevel = 0;
    int playerXp = 0;
    int playerLevel = 0;
    bool recievedXpRecently = false;

    /// Quantities by item.
    OrderedMap<uint32_t, int> battleRewards;
    OrderedMap<uint32_t, int> playerRewards;
    OrderedMap<uint32_t, int> itemIdToQuantity;
};

/// The record as it is written, with the stars that have been won.
struct LocalTutorialStateSnapshot : LocalTutorialModel
{
    using Super = LocalTutorialModel;
    static void Describe(TypeBuilder<LocalTutorialStateSnapshot>& type);

    OrderedMap<uint32_t, int> missionIdToObjectives;
    OrderedMap<uint32_t, int> chapterIdToObjectivesCount;
};

} // namespace Halberd
