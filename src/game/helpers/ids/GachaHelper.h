#pragma once

#include "base/types/Enum.h"

/// The names and ids of the gacha reveal.
namespace Halberd::GachaHelper {

// Animator parameters: B for a bool, T for a trigger.
inline constexpr char PARAMETER_B_GACHA_IMPACT[] = "GatchaImpact";
inline constexpr char PARAMETER_B_GACHA_GLOW[] = "GatchaGlow";
inline constexpr char PARAMETER_B_GACHA_TOUCHDOWN[] = "GatchaTouchdown";
inline constexpr char PARAMETER_B_GACHA_UNLOCKING[] = "GatchaUnlocking";
inline constexpr char PARAMETER_B_GACHA_UNLOCKED[] = "GatchaUnlocked";
inline constexpr char PARAMETER_B_GACHA_OPENNING[] = "GatchaOpenning";
inline constexpr char PARAMETER_B_GACHA_SKIP[] = "GatchaSkip";
inline constexpr char PARAMETER_T_GACHA_LOCKHIT[] = "LockHit";
inline constexpr char PARAMETER_T_GACHA_LOCK[] = "GatchaLock";

/// The slots of a reveal sequence. Each holds an asset's path, but for TIER, which holds the number of unlocks.
enum AssetType : std::uint32_t
{
    CRATE = 0xFB33C807,
    MATERIAL = 0x076BF2C5,
    DROP_ANIM = 0x79509885,
    UNLOCK_EFFECT = 0x0573F747,
    GLOW_EFFECT = 0xE17C5EB3,
    IMPACT_EFFECT = 0xB5A253F7,
    GLOW_COLOR = 0x2B8127A3,
    CAMERA = 0xAC0AD553,
    LOGO = 0x0638BDF0,
    GROUND = 0x45DECD43,
    MATERIAL_COLOR = 0x466AFC7C,
    TIER = 0x8A446082,
};
ENUM_NAMES(AssetType, CRATE, MATERIAL, DROP_ANIM, UNLOCK_EFFECT, GLOW_EFFECT, IMPACT_EFFECT, GLOW_COLOR, CAMERA, LOGO,
           GROUND, MATERIAL_COLOR, TIER)

} // namespace Halberd::GachaHelper
