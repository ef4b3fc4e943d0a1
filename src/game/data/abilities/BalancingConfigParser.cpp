/*
 * Reads the soldier rows and the team bonus rows of one document into two tables, each keyed by
 * owner. Both lists share a row type and pass through ParseBalancing, which is told by a member
 * pointer which column holds the owner's id. Rows are appended in document order, and that order
 * must be kept because descriptions quote a row by its place.
 */
#include "game/data/abilities/BalancingConfigParser.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "framework/data/ConvertingReader.h"

namespace Halberd::BalancingConfigParser {
namespace {

struct BalancingRow : BalancingConfig
{
    static void Describe(TypeBuilder<BalancingRow>& type)
    {
        type.Field("FunctionId", &BalancingRow::functionReference);
        type.Field("Value", &BalancingRow::value);
        type.Field("Duration", &BalancingRow::duration);
        type.Field("AoE_value_1", &BalancingRow::aoE_value_1);
        type.Field("AoE_value_2", &BalancingRow::aoE_value_2);
        type.Field("Soldier_Key_CRC", &BalancingRow::soldierId);
        type.Field("Team_Bonus_Id_CRC", &BalancingRow::teamBonusId);
    }

    /// Such as "ability_12".
    std::string functionReference;
    uint32_t soldierId = 0;
    uint32_t teamBonusId = 0;
};

struct BalancingRoot
{
    static void Describe(TypeBuilder<BalancingRoot>& type)
    {
        type.Field("Soldier_Balancing", &BalancingRoot::soldiers);
        type.Field("Team_Bonus_Balancing", &BalancingRoot::teamBonuses);
    }

    std::vector<BalancingRow> soldiers;
    std::vector<BalancingRow> teamBonuses;
};

void ParseBalancing(const std::vector<BalancingRow>& rows, uint32_t BalancingRow::* ownerId, BalancingTable& table)
{
    for (const BalancingRow& row : rows) {
        // "ability_12" splits into "ability" and "12"; parts after the second are ignored.
        const std::vector<std::string> parts = Strings::Split(row.functionReference, '_');
        if (parts.size() < 2) {
            continue;
        }

        // Copies the base part alone, so the reference text and both owner columns stay behind.
        // Describe maps no column to id or functionId, which is why they are set here.
        BalancingConfig balancing = row;
        balancing.id = row.*ownerId;
        balancing.functionId = Numbers::Parse<uint32_t>(parts[1]);
        // Nothing is cleared first: parsing into a filled table adds to its lists.
        table.GetOrAdd(balancing.id).push_back(balancing);
    }
}

} // namespace

void Parse(std::string_view json, BalancingTable& soldierIdToBalancingDatas,
           BalancingTable& teamBonusIdToBalancingDatas)
{
    ParseDocument(Json::Parse(json), soldierIdToBalancingDatas, teamBonusIdToBalancingDatas);
}

void ParseDocument(const Json& document, BalancingTable& soldierIdToBalancingDatas,
                   BalancingTable& teamBonusIdToBalancingDatas)
{
    const auto root = ConvertingReader().Read<BalancingRoot>(document);
    ParseBalancing(root.soldiers, &BalancingRow::soldierId, soldierIdToBalancingDatas);
    ParseBalancing(root.teamBonuses, &BalancingRow::teamBonusId, teamBonusIdToBalancingDatas);
}

} // namespace Halberd::BalancingConfigParser
