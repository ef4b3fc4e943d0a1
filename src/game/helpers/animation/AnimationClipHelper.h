#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/data/weapons/WeaponFireType.h"

#include <array>

namespace Halberd {
class SoldierConfig;
class WeaponConfig;
} // namespace Halberd

/// The axes of the soldiers' clip library. Each list of names runs parallel to its list of ids.
namespace Halberd::AnimationClipHelper {

inline constexpr char ANIMATION_CLIP_LIBRARY_RESOURCES_PATH[] = "Configs/AnimationClipLibrary";
inline constexpr char ANIMATION_CLIP_LIBRARY_ASSET_PATH[] = "Assets/Res/Configs/AnimationClipLibrary.asset";
inline constexpr char ANIMATION_CLIP_LIBRARY_BUNDLE_NAME[] = "common_animation_assets";
inline constexpr char ANIMATOR_OVERWRITERS_RESOURCES_PATH[] = "Configs/SoldierAnimatorOverwriters";
inline constexpr char ANIMATOR_OVERWRITERS_FULL_PATH[] = "Assets/Res/Configs/SoldierAnimatorOverwriters";

inline constexpr std::array<std::string_view, 4> FIRE_TYPES_NAMES{"B", "FA", "M", "SA"};
inline constexpr std::array FIRE_TYPES_IDS{WeaponFireType::BURST, WeaponFireType::AUTO, WeaponFireType::MANUAL,
                                           WeaponFireType::SEMI};

inline constexpr std::array<std::string_view, 7> WEAPON_TYPES_NAMES{"AR", "GUN", "LMG", "SG", "SHD", "SMG", "SNP"};
inline constexpr std::array WEAPON_TYPE_IDS{WeaponFamily::AR,  WeaponFamily::GUN, WeaponFamily::LMG, WeaponFamily::SG,
                                            WeaponFamily::SHD, WeaponFamily::SMG, WeaponFamily::SNP};

inline constexpr std::array<std::string_view, 3> MORPHOLOGIES{"FemStd", "ManHvy", "ManStd"};
inline constexpr std::array<std::string_view, 1> HANDLINGS_NAME{"High"};
inline constexpr std::array<std::string_view, 3> HANDS_NAME{"1H", "2H", "2HJ"};
inline constexpr std::array<std::string_view, 12> STANCES_NAME{
    "Crouch",         "Move",           "StrafeForward",      "StrafeForwardHalf", "StrafeSide",
    "StrafeSideHalf", "StrafeForwardB", "StrafeForwardHalfB", "StrafeSideB",       "StrafeSideHalfB",
    "Stand",          "Strafe"};
inline constexpr std::array<std::string_view, 0> oneHandWeapons{};
inline constexpr std::array<std::string_view, 7> twoHandWeapons{"AR", "SG", "SHD", "LMG", "SNP", "GUN", "SMG"};

/// For each weapon type, the types whose clips may serve it, the best first.
const OrderedMap<std::string, std::vector<std::string>>& WeaponTypeMapping();

/// Throws IndexError for an id that is no weapon family.
std::string_view GetWeaponTypeName(std::uint32_t weaponFamilyId);

/// Logs which clip was picked.
void ConditionalLogAnimation(std::string_view morphology, std::uint32_t weaponFamilyId, std::uint32_t weaponFireTypeId,
                             std::string_view handName, std::string_view handlingName, int index);

/// The resource path of the clip overrides for a soldier of this build, weapon and grip.
std::string GetOverwriterResourcesPath(std::string_view morphology, std::uint32_t weaponFamilyId,
                                       std::string_view hand);

/// How a soldier holds the weapon that it carries into battle: the hand set of its clips, and the family whose clips
/// they are.
struct WeaponGrip
{
    std::string_view hand;
    std::uint32_t familyId = 0;
};

/// A soldier without a family holds its weapon in one hand and borrows no family's clips; pistols and sub-machine guns
/// take both hands joined; every other weapon takes both hands.
WeaponGrip GetWeaponGrip(const SoldierConfig& soldier, const WeaponConfig& weapon);

/// The overrides' path for that soldier and weapon.
std::string GetOverwriterResourcesPath(const SoldierConfig& soldier, const WeaponGrip& grip);

} // namespace Halberd::AnimationClipHelper
