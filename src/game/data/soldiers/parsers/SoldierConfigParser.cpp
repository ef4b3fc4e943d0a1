/*
 * Builds the map of soldiers by id from either of two sources. The config document is read in full
 * into SoldierConfigV2 rows, each of which then makes its own soldier, and a failure goes to the
 * caller. The design tables are imported row by row in two passes, definitions and then
 * descriptions, with failures logged instead. Dummies take the first path and are then topped up
 * with stock ones.
 */
#include "game/data/soldiers/parsers/SoldierConfigParser.h"

#include "base/json/JsonView.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/ImportFailure.h"
#include "game/data/soldiers/parsers/SoldierConfigV2.h"
#include "game/helpers/animation/MorphologyHelper.h"
#include "game/helpers/sheets/SoldierSheets.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include <fmt/format.h>

namespace Halberd::SoldierConfigParser {
namespace {

using namespace SoldierDataHelper;

struct SoldiersConfig
{
    static void Describe(TypeBuilder<SoldiersConfig>& type) { type.Field("soldiers", &SoldiersConfig::soldiers); }

    std::vector<SoldierConfigV2> soldiers;
};

/// The tables write their flags as text, which may be empty.
bool ReadFlag(const JSON& row, std::string_view column, bool whenEmpty)
{
    // Empty text is tested first, so the caller's default decides there: an empty Readable leaves
    // the soldier out, while an empty Playable leaves it playable.
    return row.ToString(column).empty() ? whenEmpty : row.ToBoolean(column);
}

void ImportDefinition(const JSON& row, SoldierMap& soldiers)
{
    if (!ReadFlag(row, "Readable", false)) {
        return;
    }

    const Ref<SoldierConfig> soldier = New<SoldierConfig>();
    soldier->id = row.ToUInt(SOLDIER_KEY_CRC);
    soldier->referenceId = row.ToString(SOLDIER_KEY);
    soldier->morphology = row.ToString(MORPHOLOGY);
    soldier->tierId = row.ToUInt(TIER_CRC);
    soldier->alignmentId = row.ToUInt(ALIGNMENT_CRC);
    soldier->factionId = row.ToUInt(FACTION_CRC);
    soldier->genderId = row.ToUInt(GENDER_CRC);
    soldier->roleId = row.ToUInt(ROLE_CRC);
    soldier->expertiseId = row.ToUInt(EXPERTISE_CRC);
    soldier->weaponFamilyId = row.ToUInt(WEAPON_CRC);
    soldier->subRoleId = row.ToUInt(SUB_ROLE_CRC);
    soldier->isNpc = !ReadFlag(row, "Playable", true);
    soldier->isPrimary = ReadFlag(row, "Primary_Bundle", false);

    // A table may lack the Shield column altogether, so its presence is tested before its text is
    // read. A shield overrides only the weapon family; weaponFamilyId keeps the table's value,
    // which otherwise is cast to the enum as it stands.
    const bool hasShield = row.Contains("Shield") && ReadFlag(row, "Shield", false);
    soldier->weaponFamily = hasShield ? WeaponFamily::SHD : static_cast<WeaponFamily>(soldier->weaponFamilyId);
    // Stored last, so a row that throws part way leaves no half-filled soldier in the map.
    soldiers.Set(soldier->id, soldier);
}

void ImportDescription(const JSON& row, SoldierMap& soldiers)
{
    const Ref<SoldierConfig> soldier = soldiers.GetOr(row.ToUInt(SOLDIER_KEY_CRC), nullptr);
    // A soldier whose definition was skipped as unreadable is not in the map, so its description
    // is passed over.
    if (!soldier) {
        return;
    }

    soldier->bio = row.ToString(BIO);
    soldier->nationality = row.ToString(NATIONALITY);
    soldier->nationFlag = row.ToString(NATION_FLAG);
    soldier->age = row.ToInt(AGE);
    soldier->height = row.ToString(HEIGHT);
    soldier->weight = row.ToString(WEIGHT);
    soldier->SetSystemNames(row.ToString(FIRST_NAME), row.ToString(SECOND_NAME), row.ToString(BIO_NAME));
    soldier->firstNameLocalizationKey = row.ToString(FIRST_NAME_LOCALIZED);
    soldier->secondNameLocalizationKey = row.ToString(SECOND_NAME_LOCALIZED);
    soldier->bioNameLocalizedKey = row.ToString(BIO_NAME_LOCALIZED);
    soldier->portrait = row.ToString(PORTRAIT);
    // isPrimary comes from the definition, which is one reason why that table has to be imported
    // first.
    soldier->AssignToBundle(soldier->isPrimary);
}

void ImportTable(const std::vector<JSON>& rows, void (*importRow)(const JSON&, SoldierMap&), SoldierMap& soldiers)
{
    for (size_t index = 0; index < rows.size(); ++index) {
        try {
            importRow(rows[index], soldiers);
        } catch (const std::exception& exception) {
            const std::string summary = fmt::format("SoldierConfigParser parser has failed at index {}", index);
            LogImportFailure(summary, exception, rows[index].Value().ToText());
            // Only this table stops: the soldiers stored so far stay, and ParseFromGameData still
            // goes on to the next table.
            return;
        }
    }
}

} // namespace

void Parse(std::string_view json, SoldierMap& soldierIdToSoldiers)
{
    ParseDocument(Json::Parse(json), soldierIdToSoldiers);
}

void ParseDocument(const Json& document, SoldierMap& soldierIdToSoldiers)
{
    // The whole document is converted before the first soldier is added, so a row that cannot be
    // read leaves the map untouched.
    AddRows(ReadRows(document), soldierIdToSoldiers);
}

std::vector<SoldierConfigV2> ReadRows(const Json& document)
{
    return ConvertingReader().Read<SoldiersConfig>(document).soldiers;
}

void AddRows(const std::vector<SoldierConfigV2>& rows, SoldierMap& soldierIdToSoldiers)
{
    for (const SoldierConfigV2& row : rows) {
        soldierIdToSoldiers.Add(row.id, row.ToSoldierConfig());
    }
}

void ParseDummies(std::string_view json, SoldierMap& soldierIdToDummies)
{
    if (!json.empty()) {
        Parse(json, soldierIdToDummies);
    }

    for (const std::string_view morphology : MorphologyHelper::MORPHOLOGIES) {
        const auto isNamedAfterIt = [&](const auto& entry) { return entry.value->FirstNameSystem() == morphology; };
        // Dummies from the text and those added earlier in this loop both count. A stock one is
        // made just when no first name equals the morphology exactly.
        if (std::ranges::none_of(soldierIdToDummies, isNamedAfterIt)) {
            const Ref<SoldierConfig> dummy =
                SoldierConfigHelper::GetDummyConfig(MorphologyHelper::GetIndex(morphology));
            soldierIdToDummies.Set(dummy->id, dummy);
        }
    }
}

SoldierMap ParseFromGameData(std::string_view json)
{
    const JSON root = JSON::CreateFromText(json);
    SoldierMap soldiers;
    ImportTable(root.ToJSONList(SOLDIER_DEFINE_ROOT), ImportDefinition, soldiers);
    ImportTable(root.ToJSONList(SOLDIER_DESCRIPTION_ROOT), ImportDescription, soldiers);
    return soldiers;
}

} // namespace Halberd::SoldierConfigParser
