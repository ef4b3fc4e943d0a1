/*
 * Distributes the tables of a SoldierInfoRoot to the model and to the faction and overview maps.
 * One root from ParseRoot can serve all three parsers, which take it as const. Layers of all six
 * kinds go into one map by id, while their ids go into a list for each kind.
 */
#include "game/data/soldiers/parsers/SoldierInfoParsers.h"

#include "framework/data/ConvertingReader.h"
#include "game/data/soldiers/SoldiersConfigModel.h"

namespace Halberd {
namespace {

bool IsListed(const SoldierLayerConfig&)
{
    return true;
}

// Overload resolution picks this one for factions, and the other row types fall back to their base
// class.
bool IsListed(const SoldierInfoRoot::FactionDefine& faction)
{
    return faction.isDisplayed;
}

template <class Row>
void AddLayers(const std::vector<Row>& rows, std::vector<uint32_t>& ids, SoldiersConfigModel& model)
{
    for (const Row& row : rows) {
        // Added before the check, so a faction that is not displayed can still be found by id and
        // is only left out of the list. A repeated id throws here, before it is listed again.
        model.layersById.Add(row.id, row);
        if (IsListed(row)) {
            ids.push_back(row.id);
        }
    }
}

} // namespace

SoldierInfoRoot SoldierLayerParser::ParseRoot(std::string_view json)
{
    return ParseRootDocument(Json::Parse(json));
}

SoldierInfoRoot SoldierLayerParser::ParseRootDocument(const Json& document)
{
    return ConvertingReader().Read<SoldierInfoRoot>(document);
}

void SoldierLayerParser::Parse(const SoldierInfoRoot& root, SoldiersConfigModel& model)
{
    AddLayers(root.roles, model.roleLayerIds, model);
    AddLayers(root.expertises, model.expertiseLayerIds, model);
    AddLayers(root.factions, model.factionLayerIds, model);
    AddLayers(root.alignments, model.alignmentLayerIds, model);
    AddLayers(root.genders, model.genderLayerIds, model);
    AddLayers(root.subRoles, model.subRoleLayerIds, model);

    for (const SoldierInfoRoot::SubRoleDefine& subRole : root.subRoles) {
        model.roleIdBySubroleId.Set(subRole.id, subRole.roleId);
    }
}

void FactionStringIdParser::Parse(const SoldierInfoRoot& root, OrderedMap<uint32_t, std::string>& idToFactionStringId)
{
    for (const SoldierInfoRoot::FactionDefine& faction : root.factions) {
        idToFactionStringId.Set(faction.id, faction.referenceId);
    }
}

SoldierOverviewConfigParser::Ratings
SoldierOverviewConfigParser::Parse(const SoldierInfoRoot& root,
                                   OrderedMap<uint32_t, SoldierOverviewConfig>& overviewConfigs)
{
    using OverviewCalc = SoldierInfoRoot::OverviewCalc;

    // Column names are resolved to members once, so a bad name throws before the ratings are gone
    // through. An overview whose column is Ov_3 maps to rating3, and a soldier with 7 there gets 7
    // under that overview's id.
    OrderedMap<uint32_t, int OverviewCalc::*> columnsByOverviewId;
    for (const SoldierInfoRoot::OverviewDefine& overview : root.overviews) {
        overviewConfigs.Set(overview.id, overview);
        columnsByOverviewId.Add(overview.id, OverviewCalc::FindColumn(overview.column));
    }

    Ratings ratings;
    for (const OverviewCalc& row : root.ratings) {
        // Rows with the same soldierId share one inner map.
        OrderedMap<uint32_t, int>& soldierRatings = ratings.GetOrAdd(row.soldierId);
        for (const auto& [overviewId, column] : columnsByOverviewId) {
            soldierRatings.Set(overviewId, row.*column);
        }
    }
    return ratings;
}

} // namespace Halberd
