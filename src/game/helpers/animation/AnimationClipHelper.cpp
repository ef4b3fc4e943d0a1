/*
 * Works out the names that lead to a soldier's animations: related weapon types, the grip, and the
 * resource path of the animator overwriter. GetWeaponGrip comes first, and its result goes into
 * the path function, which joins folder, morphology, weapon type and hand.
 */
#include "game/helpers/animation/AnimationClipHelper.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"

#include <fmt/format.h>

namespace Halberd::AnimationClipHelper {

const OrderedMap<std::string, std::vector<std::string>>& WeaponTypeMapping()
{
    // Each row starts with the type itself, ends with ANY and is complete: LMG gives LMG, SG, AR,
    // ANY without a look at the SG row.
    static const OrderedMap<std::string, std::vector<std::string>> TABLE{
        {"AR", {"AR", "ANY"}},
        {"SG", {"SG", "AR", "ANY"}},
        {"GUN", {"GUN", "ANY"}},
        {"SHD", {"SHD", "ANY"}},
        {"SMG", {"SMG", "GUN", "ANY"}},
        {"SNP", {"SNP", "AR", "ANY"}},
        {"LMG", {"LMG", "SG", "AR", "ANY"}},
    };
    return TABLE;
}

std::string_view GetWeaponTypeName(std::uint32_t weaponFamilyId)
{
    // The family's position among the ids picks the name, so both lists must keep the same order.
    return At(WEAPON_TYPES_NAMES, IndexOf(WEAPON_TYPE_IDS, WeaponFamily{weaponFamilyId}));
}

void ConditionalLogAnimation(std::string_view morphology, std::uint32_t weaponFamilyId, std::uint32_t weaponFireTypeId,
                             std::string_view handName, std::string_view handlingName, int index)
{
    const std::string fireType = Unicode::ToLower(DescribeEnum(WeaponFireType()).FindName(weaponFireTypeId));
    LiveLogger::Log(fmt::format("index {} for {} {} {} {} {}", index, morphology,
                                EnumName(WeaponFamily{weaponFamilyId}), fireType, handlingName, handName));
}

std::string GetOverwriterResourcesPath(std::string_view morphology, std::uint32_t weaponFamilyId, std::string_view hand)
{
    return fmt::format("{}/{}_{}_{}", ANIMATOR_OVERWRITERS_RESOURCES_PATH, morphology,
                       GetWeaponTypeName(weaponFamilyId), hand);
}

WeaponGrip GetWeaponGrip(const SoldierConfig& soldier, const WeaponConfig& weapon)
{
    // Family 0 leaves early with one hand and id 0, and the weapon is not read.
    if (soldier.weaponFamilyId == 0) {
        return {.hand = "1H", .familyId = 0};
    }
    const auto family = static_cast<WeaponFamily>(soldier.weaponFamilyId);
    // The soldier's family decides the hand, while the returned id is the weapon's: a GUN soldier
    // gets "2HJ" whatever the weapon's family.
    const bool isJoined = family == WeaponFamily::GUN || family == WeaponFamily::SMG;
    return {.hand = isJoined ? "2HJ" : "2H", .familyId = weapon.weaponFamilyId};
}

std::string GetOverwriterResourcesPath(const SoldierConfig& soldier, const WeaponGrip& grip)
{
    return GetOverwriterResourcesPath(soldier.morphology, grip.familyId, grip.hand);
}

} // namespace Halberd::AnimationClipHelper
