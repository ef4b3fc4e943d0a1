/*
 * Mirrors the soldier info file as one list of rows for each table. The layer rows derive from
 * SoldierLayerConfig, so they can be handled alike after reading, while their Describe functions
 * absorb the different column names. Overviews and ratings belong together: an overview names the
 * column in which a soldier's rating for it stands.
 */
#pragma once

#include "base/types/Type.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierOverviewConfig.h"

namespace Halberd {

/// The tables of "JSON/Data/Soldier_Info". Each kind of layer names its columns its own way.
struct SoldierInfoRoot
{
    struct RoleDefine : SoldierLayerConfig
    {
        static void Describe(TypeBuilder<RoleDefine>& type);
    };

    struct SubRoleDefine : SoldierLayerConfig
    {
        static void Describe(TypeBuilder<SubRoleDefine>& type);

        // The id of the role that this sub-role belongs to.
        uint32_t roleId = 0;
    };

    struct ExpertiseDefine : SoldierLayerConfig
    {
        static void Describe(TypeBuilder<ExpertiseDefine>& type);
    };

    struct FactionDefine : SoldierLayerConfig
    {
        static void Describe(TypeBuilder<FactionDefine>& type);

        std::string referenceId;
        // Decides only whether the faction's id is listed; the faction is stored either way.
        bool isDisplayed = false;
    };

    struct AlignmentDefine : SoldierLayerConfig
    {
        static void Describe(TypeBuilder<AlignmentDefine>& type);
    };

    struct GenderDefine : SoldierLayerConfig
    {
        static void Describe(TypeBuilder<GenderDefine>& type);
    };

    struct OverviewDefine : SoldierOverviewConfig
    {
        static void Describe(TypeBuilder<OverviewDefine>& type);

        /// The column of OverviewCalc that holds the rating.
        std::string column;
    };

    struct OverviewCalc
    {
        static void Describe(TypeBuilder<OverviewCalc>& type);

        // One row holds the ratings of one soldier. What a rating stands for is decided by the
        // overview that names its column.
        uint32_t soldierId = 0;
        int rating1 = 0;
        int rating2 = 0;
        int rating3 = 0;
        int rating4 = 0;
        int rating5 = 0;
        int rating6 = 0;

        /// Throws for a name other than "Ov_1" to "Ov_6".
        static int OverviewCalc::* FindColumn(std::string_view name);
    };

    static void Describe(TypeBuilder<SoldierInfoRoot>& type);

    std::vector<RoleDefine> roles;
    std::vector<SubRoleDefine> subRoles;
    std::vector<ExpertiseDefine> expertises;
    std::vector<FactionDefine> factions;
    std::vector<AlignmentDefine> alignments;
    std::vector<GenderDefine> genders;
    std::vector<OverviewDefine> overviews;
    std::vector<OverviewCalc> ratings;
};

} // namespace Halberd
