#pragma once

#include "base/json/Json.h"
#include "game/data/store/StoreOffer.h"
#include "server/Namespace.h"

namespace GameServer {

/// A gacha that the store sells, as "JSON/Data/Gacha_Info" gives it.
struct GachaRule
{
    uint32_t reference = 0;
    std::string identifier;
    std::string category;
    int orderPriority = 0;

    std::string nameKey;
    std::string descKey;
    std::string guaranteeKey;

    /// The picture of its tile.
    std::string image;

    /// What an opening costs.
    uint32_t currencyType = 0;
    int price = 0;

    /// Free openings: at most `freeStack` are banked, one every `freeHours`. 0 for none.
    int freeStack = 0;
    int freeHours = 0;

    /// One loot table a drop, in order.
    std::vector<uint32_t> drops;
    uint32_t sequence = 0;
};

/// The compiled file of the gachas, which only the server reads.
inline constexpr char GACHA_CONFIG_PATH[] = "JSON/Data/Gacha_Info";

/// The gachas and the rarities that they all share, by the offer's reference.
struct GachaCatalog
{
    /// Reads the compiled file; throws when it is damaged.
    static GachaCatalog Parse(const Json& file);

    OrderedMap<uint32_t, GachaRule> gachasByReference;
    std::vector<GachaRarityData> rarityTexts;
};

} // namespace GameServer
