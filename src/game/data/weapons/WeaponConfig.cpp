/*
 * Derives a weapon's range class, model name and asset bundle from its stored values.
 */
#include "game/data/weapons/WeaponConfig.h"

#include "base/text/Unicode.h"

#include <filesystem>

namespace Halberd {
namespace {

constexpr float SHORT_RANGE = 10;
constexpr float MEDIUM_RANGE = 15;

} // namespace

WeaponRange WeaponConfig::ComputeRange(float maxRange)
{
    // Both limits belong to the shorter class: 10 is SHORT, 15 is MEDIUM and 15.5 is LONG.
    if (maxRange <= SHORT_RANGE) {
        return WeaponRange::SHORT;
    }
    return maxRange <= MEDIUM_RANGE ? WeaponRange::MEDIUM : WeaponRange::LONG;
}

std::string WeaponConfig::ModelName() const
{
    return std::filesystem::path(templatePath).stem().string();
}

void WeaponConfig::AssignToBundle(bool isPrimary)
{
    // For a template "guns/Rifle_A.prefab" this gives "weapon_rifle_a_assets". All primary weapons
    // share one bundle, whatever their model.
    bundleName = isPrimary ? "primary_weapon_assets" : "weapon_" + Unicode::ToLower(ModelName()) + "_assets";
}

} // namespace Halberd
