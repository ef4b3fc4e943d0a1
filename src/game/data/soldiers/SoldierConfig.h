#pragma once

#include "engine/ui/text/TextReadings.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/gear/GearSlotConfig.h"
#include "game/data/stats/Stat.h"
#include "game/data/weapons/WeaponConfig.h"

namespace Halberd {

/// The static description of one soldier: playable, enemy-only or dummy.
class SoldierConfig final : public ADynamicConfig
{
    DECLARE_TYPE(SoldierConfig, ADynamicConfig);

public:
    uint32_t id = 0;

    /// Decimal digits, except for a dummy.
    std::string referenceId;
    uint32_t tierId = 0;
    bool isNpc = false;

    /// Whether the soldier's assets lie in the primary bundle.
    bool isPrimary = false;

    // Layers
    uint32_t alignmentId = 0;
    uint32_t factionId = 0;
    uint32_t roleId = 0;
    uint32_t expertiseId = 0;
    uint32_t genderId = 0;
    uint32_t subRoleId = 0;

    // Body
    std::string morphology;
    std::string portrait;
    std::string templatePath;
    std::string templateLowPath;
    std::string templateMdPath;
    float moveSpeed = 0;
    float strafSpeed = 0;
    float sprintSpeed = 0;

    // Combat
    std::string archetypePath;
    int coverPriorityScore = 0;
    Stat rawStat;
    std::vector<Ref<AbilityConfig>> abilityConfigs;
    OrderedMap<uint32_t, Ref<WeaponConfig>> idToWeapons;

    /// SHD for a shield carrier, whose `weaponFamilyId` still names a family.
    WeaponFamily weaponFamily = WeaponFamily::SHD;
    uint32_t weaponFamilyId = 0;

    /// A slot's place in its list is its bit in SoldierProgression::slotEquipped.
    OrderedMap<int, std::vector<GearSlotConfig>> soldierGearLevelToSoldierGearSlotConfig;

    // Biography
    std::string bioNameLocalizedKey;
    std::string firstNameLocalizationKey;
    std::string secondNameLocalizationKey;
    int age = 0;
    std::string height;
    std::string weight;
    std::string bio;
    std::string nationality;
    std::string nationFlag;

    /// The ratings of the soldier's sheet, by overview id. NPCs have none.
    OrderedMap<uint32_t, int> overviewValues;

    // Made in its own file: the descriptor's factory names this constructor, and each file that reads this header
    // would otherwise compile the making, and the undoing on a throw, of every field.
    SoldierConfig();

    static std::string GetBundleNameFromEditorName(std::string_view editorName);

    /// The designers' names.
    const std::string& FirstNameSystem() const { return _firstNameSystem; }
    const std::string& SecondNameSystem() const { return _secondNameSystem; }
    const std::string& BioNameSystem() const { return _bioNameSystem; }
    std::string FullNameSystem() const;

    /// Also derives the editor name, which for a grunt comes from the bio name. So it matters whether `isNpc` and
    /// `factionId` are set before or after.
    void SetSystemNames(std::string firstName, std::string secondName, std::string bioName = {});

    /// The name in the paths of the soldier's assets: without spaces, hyphens and accents.
    const std::string& EditorName() const { return _editorName; }

    /// The names in the player's language, in capitals if asked, with their recipes where the catalogue makes them: a
    /// dummy's system names are plain strings.
    Engine::ReadableText FirstName(bool toUpper = false) const;
    Engine::ReadableText SecondName(bool toUpper = false) const;
    std::string FullName() const;
    std::string BioName() const;

    static std::string ActiveAbilityTag();
    static std::string PassiveAbilityTag();

    /// `referenceId` as a number. Throws FormatError when it is none.
    int ReferenceNumber() const;

    void AssignToBundle(bool isPrimaryBundle) override;
    std::string ToString() const;

private:
    std::string _firstNameSystem;
    std::string _secondNameSystem;
    std::string _bioNameSystem;
    std::string _editorName;
};

} // namespace Halberd
