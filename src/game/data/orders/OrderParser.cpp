/*
 * Builds order configurations from the two tables of the economy document. Rows are first read
 * into plain structs whose Describe methods tie column names to fields; BuildOrder then makes an
 * order with four ranks from an order row, and AddTactic hangs a tactic row on a rank of its
 * order. Orders have to be built before tactics, since a tactic finds its order by id in the
 * finished list. The caller's list is touched last.
 */
#include "game/data/orders/OrderParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"

#include <fmt/format.h>

namespace Halberd::OrderParser {

namespace {

// Ranks lie flat in numbered columns here; BuildOrder folds them into a list.
struct PlayerOrderDefine
{
    static void Describe(TypeBuilder<PlayerOrderDefine>& type)
    {
        type.Field("Order_ID", &PlayerOrderDefine::id);
        type.Field("Order_ID_CRC", &PlayerOrderDefine::idCRC);
        type.Field("Order_Unlockable", &PlayerOrderDefine::unlockable);
        type.Field("Event_Key", &PlayerOrderDefine::eventKey);
        type.Field("Name_Key", &PlayerOrderDefine::name);
        type.Field("loc_name_key", &PlayerOrderDefine::nameKey);
        type.Field("Desc_Key", &PlayerOrderDefine::description);
        type.Field("loc_desc_key", &PlayerOrderDefine::descriptionKey);
        type.Field("Icon", &PlayerOrderDefine::icon);
        type.Field("Transition_Use", &PlayerOrderDefine::runOnTransition);
        type.Field("Duration", &PlayerOrderDefine::duration);
        type.Field("Cooldown", &PlayerOrderDefine::cooldown);
        type.Field("Rank_1_Key", &PlayerOrderDefine::rankKey1);
        type.Field("Rank_2_Key", &PlayerOrderDefine::rankKey2);
        type.Field("Rank_3_Key", &PlayerOrderDefine::rankKey3);
        type.Field("Rank_4_Key", &PlayerOrderDefine::rankKey4);
        type.Field("Rank_1_Cost", &PlayerOrderDefine::rankCost1);
        type.Field("Rank_2_Cost", &PlayerOrderDefine::rankCost2);
        type.Field("Rank_3_Cost", &PlayerOrderDefine::rankCost3);
        type.Field("Rank_4_Cost", &PlayerOrderDefine::rankCost4);
    }

    uint32_t id = 0;
    uint32_t idCRC = 0;
    std::string unlockable;
    std::string eventKey;
    std::string name;
    std::string nameKey;
    std::string description;
    std::string descriptionKey;
    std::string icon;
    bool runOnTransition = false;
    float duration = 0;
    int cooldown = 0;
    std::string rankKey1;
    std::string rankKey2;
    std::string rankKey3;
    std::string rankKey4;
    int rankCost1 = 0;
    int rankCost2 = 0;
    int rankCost3 = 0;
    int rankCost4 = 0;
};

// `orderId` refers to PlayerOrderDefine::id, not to the order's CRC. `tier` counts from 1.
struct PlayerTacticDefine
{
    static void Describe(TypeBuilder<PlayerTacticDefine>& type)
    {
        type.Field("Tactic_ID_CRC", &PlayerTacticDefine::id);
        type.Field("Order_ID", &PlayerTacticDefine::orderId);
        type.Field("Tactic_Tier", &PlayerTacticDefine::tier);
        type.Field("Desc_Key", &PlayerTacticDefine::description);
        type.Field("loc_desc_key", &PlayerTacticDefine::descriptionKey);
        type.Field("Short_Desc_Key", &PlayerTacticDefine::shortDescription);
        type.Field("loc_short_desc_key", &PlayerTacticDefine::shortDescriptionKey);
    }

    uint32_t id = 0;
    uint32_t orderId = 0;
    int tier = 0;
    std::string description;
    std::string descriptionKey;
    std::string shortDescription;
    std::string shortDescriptionKey;
};

struct RootObject
{
    static void Describe(TypeBuilder<RootObject>& type)
    {
        type.Field("Player_Order_Define", &RootObject::orders);
        type.Field("Player_Tactic_Define", &RootObject::tactics);
    }

    std::vector<PlayerOrderDefine> orders;
    std::vector<PlayerTacticDefine> tactics;
};

// The tactics start empty, and AddTactic fills them. An unknown unlockable throws here, which ends
// the whole parse.
OrderRankConfig BuildRank(int cost, std::string_view unlockable)
{
    return {cost, ParseEnum<UnlockableType>(unlockable), {}};
}

Ref<OrderConfig> BuildOrder(const PlayerOrderDefine& row)
{
    const auto order = New<OrderConfig>();
    order->id = row.id;
    order->idCRC = row.idCRC;
    order->name = row.name;
    order->locName = KeyOrDesignText(row.nameKey, row.name);
    order->description = KeyOrDesignText(row.descriptionKey, row.description);
    order->eventKey = row.eventKey;
    // The four tags share the event key as their ending: the key HOLD gives ORDER_INIT_HOLD,
    // ORDER_START_HOLD, ORDER_RUNNING_HOLD and ORDER_STOP_HOLD.
    order->tagInit = "ORDER_INIT_" + row.eventKey;
    order->tagStart = "ORDER_START_" + row.eventKey;
    order->tagRunning = "ORDER_RUNNING_" + row.eventKey;
    order->tagStop = "ORDER_STOP_" + row.eventKey;
    order->spritePath = row.icon;
    order->duration = row.duration;
    order->cooldown = static_cast<float>(row.cooldown);
    order->runOnTransition = row.runOnTransition;
    order->unlockableTypeEnum = ParseEnum<UnlockableType>(row.unlockable);
    // The list must hold RANK_COUNT entries, because AddTactic checks a tier against that constant
    // and then indexes this list.
    order->ranks = {
        BuildRank(row.rankCost1, row.rankKey1),
        BuildRank(row.rankCost2, row.rankKey2),
        BuildRank(row.rankCost3, row.rankKey3),
        BuildRank(row.rankCost4, row.rankKey4),
    };
    return order;
}

void AddTactic(const PlayerTacticDefine& row, const std::vector<Ref<OrderConfig>>& orders)
{
    // Compares small ids. When two orders share an id, the first in the file gets the tactic.
    const auto* order = FindFirst(orders, [&](const Ref<OrderConfig>& config) { return config->id == row.orderId; });
    // This comes before the tier check, so a tactic of an unknown order is dropped even when its
    // tier is out of range.
    if (!order) {
        return;
    }
    if (row.tier < 1 || row.tier > OrderConfig::RANK_COUNT) {
        throw FormatError(fmt::format("Tactic {} of order {} has the unknown tier {}", row.id, row.orderId, row.tier));
    }
    // Tiers count from 1 and the list from 0: tier 3 goes to ranks[2], while `rankIndex` keeps the
    // 3.
    OrderRankConfig& rank = At((*order)->ranks, row.tier - 1);
    // File order becomes list order, which gives the tactic its index: loadouts store 0 for the
    // first one pushed and 1 for the second.
    rank.tactics.push_back({
        .id = row.id,
        .orderId = row.orderId,
        .rankIndex = row.tier,
        .descriptionKey = KeyOrDesignText(row.descriptionKey, row.description),
        .shortDescriptionKey = KeyOrDesignText(row.shortDescriptionKey, row.shortDescription),
    });
}

} // namespace

void Parse(std::string_view json, std::vector<Ref<OrderConfig>>& orders)
{
    ParseDocument(Json::Parse(json), orders);
}

void ParseDocument(const Json& document, std::vector<Ref<OrderConfig>>& orders)
{
    const auto root = ConvertingReader().Read<RootObject>(document);
    // Collected apart, so that an exception from a bad row leaves the caller's list as it was.
    // Tactics are also matched with the orders of this document alone, not with those that the
    // caller already had.
    std::vector<Ref<OrderConfig>> parsed;
    for (const PlayerOrderDefine& row : root.orders) {
        parsed.push_back(BuildOrder(row));
    }
    for (const PlayerTacticDefine& row : root.tactics) {
        AddTactic(row, parsed);
    }
    AddRange(orders, parsed);
}

} // namespace Halberd::OrderParser
