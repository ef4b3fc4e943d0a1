/*
 * Turns the rows of the team bonus table into shared records, keyed by bonus id. The reader fills
 * a row type that extends the record, so plain columns land in their final fields at once.
 * ToTeamBonusConfig then makes a separate record from each row and settles what needs a second
 * look: the enumerations and the translation keys. ParseDocument stores the result and numbers it.
 */
#include "game/data/abilities/TeamBonusParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"

namespace Halberd::TeamBonusParser {
namespace {

/// Most columns go straight into the record; the two enumerations wait as text for their row's turn.
struct TeamBonusDefine : TeamBonusConfig
{
    DECLARE_TYPE(TeamBonusDefine, TeamBonusConfig);

public:
    static void Describe(TypeBuilder<TeamBonusDefine>& type)
    {
        type.Field("Team_Bonus_Id_CRC", &Self::idCrc);
        type.Field("Team_Bonus_Id", &Self::teamBonusId);
        type.Field("Bonus_Name", &Self::bonusName);
        type.Field("Icon", &Self::iconPath);
        type.Field("Bonus_Type", &Self::bonusTypeName);
        type.Field("Layer_ID_CRC", &Self::layerIdCrc);
        type.Field("Bt_Tag", &Self::btTag);
        type.Field("Logic_Type", &Self::logicTypeName);
        type.Field("T1_Soldiers", &Self::t1Threshold);
        type.Field("T2_Soldiers", &Self::t2Threshold);
        type.Field("T3_Soldiers", &Self::t3Threshold);
        type.Field("T1_Desc", &Self::t1Description);
        type.Field("T2_Desc", &Self::t2Description);
        type.Field("T3_Desc", &Self::t3Description);
        type.Field("Archetype_Soldier", &Self::archetypePathSoldier);
        type.Field("Archetype_Supervisor", &Self::archetypePathSupervisor);
        type.Field("loc_bonus_name", &Self::locBonusName);
        type.Field("loc_t1_desc", &Self::locT1Description);
        type.Field("loc_t2_desc", &Self::locT2Description);
        type.Field("loc_t3_desc", &Self::locT3Description);
    }

    // Kept as text so that ToTeamBonusConfig can parse them without regard to case.
    std::string bonusTypeName;
    std::string logicTypeName;

    Ref<TeamBonusConfig> ToTeamBonusConfig() const
    {
        // Copies only the TeamBonusConfig part of the row; the two texts are not carried along.
        // The assignments below change the copy, never the row.
        const Ref<TeamBonusConfig> bonus = New<TeamBonusConfig>(*this);
        bonus->bonusType = ParseEnum<TeamBonusType>(bonusTypeName, LetterCase::IGNORE);
        bonus->logicType = ParseEnum<TeamBonusLogicType>(logicTypeName, LetterCase::IGNORE);
        bonus->locBonusName = KeyOrDesignText(locBonusName, bonusName);
        bonus->locT1Description = KeyOrDesignText(locT1Description, t1Description);
        bonus->locT2Description = KeyOrDesignText(locT2Description, t2Description);
        bonus->locT3Description = KeyOrDesignText(locT3Description, t3Description);
        return bonus;
    }
};

struct TeamBonusRoot
{
    static void Describe(TypeBuilder<TeamBonusRoot>& type) { type.Field("Team_Bonus_Define", &TeamBonusRoot::rows); }

    std::vector<TeamBonusDefine> rows;
};

} // namespace

void Parse(std::string_view json, OrderedMap<uint32_t, Ref<TeamBonusConfig>>& idToTeamBonus)
{
    ParseDocument(Json::Parse(json), idToTeamBonus);
}

void ParseDocument(const Json& document, OrderedMap<uint32_t, Ref<TeamBonusConfig>>& idToTeamBonus)
{
    const auto root = ConvertingReader().Read<TeamBonusRoot>(document);
    int index = 0;
    for (const TeamBonusDefine& row : root.rows) {
        // The index counts rows, not distinct ids: rows A, B, A leave B with 1 and A with 2. The
        // row is converted before Set runs, so one that throws is not stored, while the rows
        // before it already are.
        idToTeamBonus.Set(row.idCrc, row.ToTeamBonusConfig())->index = index++;
    }
}

} // namespace Halberd::TeamBonusParser
