/*
 * Plain sets of named values for weapons, with no logic of their own. Each ENUM_NAMES line repeats
 * the enumerators of the enum above it in the same order, so adding or renaming one means changing
 * both lists.
 */
#pragma once

#include "base/types/Enum.h"

namespace Halberd {

enum class WeaponRange
{
    SHORT,
    MEDIUM,
    LONG
};
ENUM_NAMES(WeaponRange, SHORT, MEDIUM, LONG)

enum class WeaponSlot
{
    MAIN,
    ACTIVE,
    PASSIVE,
    EXTRA
};
ENUM_NAMES(WeaponSlot, MAIN, ACTIVE, PASSIVE, EXTRA)

enum class WeaponState
{
    NONE,
    SHOOTING,
    BREAKING,
    AMMO_ENDED,
    RELOADING
};
ENUM_NAMES(WeaponState, NONE, SHOOTING, BREAKING, AMMO_ENDED, RELOADING)

enum class WeaponMagazineCriticalType
{
    NORMAL,
    FORCE_CRITICAL,
    FORCE_NOT_CRITICAL
};
ENUM_NAMES(WeaponMagazineCriticalType, NORMAL, FORCE_CRITICAL, FORCE_NOT_CRITICAL)

enum class WeaponVisibility
{
    Show,
    Hide
};
ENUM_NAMES(WeaponVisibility, Show, Hide)

} // namespace Halberd
