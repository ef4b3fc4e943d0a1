/*
 * Ties the column names of the soldier info tables to the members of their row types. The layer
 * kinds share DescribeLayer and add only what is their own. The rating columns are listed in one
 * table that serves both the reading of the rows and the lookup by name, so the two stay in step.
 */
#include "game/data/soldiers/parsers/SoldierInfoRoot.h"

namespace Halberd {
namespace {

using OverviewCalc = SoldierInfoRoot::OverviewCalc;

// A new rating column needs a member in OverviewCalc and an entry here; Describe and FindColumn
// then pick it up from this list.
constexpr std::pair<std::string_view, int OverviewCalc::*> RATING_COLUMNS[] = {
    {"Ov_1", &OverviewCalc::rating1}, {"Ov_2", &OverviewCalc::rating2}, {"Ov_3", &OverviewCalc::rating3},
    {"Ov_4", &OverviewCalc::rating4}, {"Ov_5", &OverviewCalc::rating5}, {"Ov_6", &OverviewCalc::rating6},
};

template <class Row>
void DescribeLayer(TypeBuilder<Row>& type, std::string_view idColumn, std::string_view nameColumn)
{
    // These members live in the base class, so one template serves the six layer types; only the
    // id and name columns differ between their tables.
    type.Field(idColumn, &SoldierLayerConfig::id);
    type.Field(nameColumn, &SoldierLayerConfig::name);
    type.Field("Icon", &SoldierLayerConfig::icon);
}

} // namespace

void SoldierInfoRoot::RoleDefine::Describe(TypeBuilder<RoleDefine>& type)
{
    DescribeLayer(type, "Role_ID_CRC", "loc_role_name");
}

void SoldierInfoRoot::SubRoleDefine::Describe(TypeBuilder<SubRoleDefine>& type)
{
    DescribeLayer(type, "SubRole_ID_CRC", "loc_subrole_name");
    // In Role_Define this column is the role's own id; here it points to the role above the
    // sub-role.
    type.Field("Role_ID_CRC", &SubRoleDefine::roleId);
}

void SoldierInfoRoot::ExpertiseDefine::Describe(TypeBuilder<ExpertiseDefine>& type)
{
    DescribeLayer(type, "Expertise_ID_CRC", "loc_expertise_name");
}

void SoldierInfoRoot::FactionDefine::Describe(TypeBuilder<FactionDefine>& type)
{
    DescribeLayer(type, "Faction_ID_CRC", "loc_faction_name");
    // The text id, kept next to the number from Faction_ID_CRC.
    type.Field("Faction_ID", &FactionDefine::referenceId);
    type.Field("Display_Faction", &FactionDefine::isDisplayed);
}

void SoldierInfoRoot::AlignmentDefine::Describe(TypeBuilder<AlignmentDefine>& type)
{
    DescribeLayer(type, "Alignment_ID_CRC", "loc_alignment_name");
}

void SoldierInfoRoot::GenderDefine::Describe(TypeBuilder<GenderDefine>& type)
{
    DescribeLayer(type, "Gender_ID_CRC", "loc_gender_name");
}

void SoldierInfoRoot::OverviewDefine::Describe(TypeBuilder<OverviewDefine>& type)
{
    // This text has to name a rating column of Overview_Calc, such as Ov_2, because FindColumn
    // resolves it later.
    type.Field("Overview_ID", &OverviewDefine::column);
    type.Field("Overview_ID_CRC", &OverviewDefine::id);
    type.Field("Parent_Stat", &OverviewDefine::parentStatId);
    type.Field("loc_overview_name", &OverviewDefine::name);
}

void OverviewCalc::Describe(TypeBuilder<OverviewCalc>& type)
{
    type.Field("Soldier_Key_CRC", &OverviewCalc::soldierId);
    for (const auto& [name, member] : RATING_COLUMNS) {
        type.Field(name, member);
    }
}

int OverviewCalc::* OverviewCalc::FindColumn(std::string_view name)
{
    // The match is exact, so ov_1 is not found. The result is a pointer to a member, which the
    // caller applies to a row as row.*column.
    for (const auto& [columnName, member] : RATING_COLUMNS) {
        if (columnName == name) {
            return member;
        }
    }
    throw FormatError("Overview_Calc has no rating column '" + std::string(name) + "'");
}

void SoldierInfoRoot::Describe(TypeBuilder<SoldierInfoRoot>& type)
{
    type.Field("Role_Define", &SoldierInfoRoot::roles);
    type.Field("SubRole_Define", &SoldierInfoRoot::subRoles);
    type.Field("Expertise_Define", &SoldierInfoRoot::expertises);
    type.Field("Faction_Define", &SoldierInfoRoot::factions);
    type.Field("Alignment_Define", &SoldierInfoRoot::alignments);
    type.Field("Gender_Define", &SoldierInfoRoot::genders);
    type.Field("Overview_Define", &SoldierInfoRoot::overviews);
    type.Field("Overview_Calc", &SoldierInfoRoot::ratings);
}

} // namespace Halberd
