#pragma once

#include "base/Namespaces.h"
#include "base/types/Enum.h"

namespace Halberd {

// Choices that trees hand to their nodes. Tree files use the numbers.

/// What a soldier's canvas is to show.
enum class FeedbackEnum
{
    SHOW_ORDER_TACTIC,
    SHOW_ORDER_SELECTION,
    HIDE_ORDER_SELECTION,
    STANDARD_TEXT,
    ORDER_TACTIC_TEXT,
    HIDE_TEAM_BONUS,
    SHOW_TEAM_BONUS,
    HIGHLIGHT_TEAM_BONUS,
    ABILITY_CAST,
};
ENUM_NAMES(FeedbackEnum, SHOW_ORDER_TACTIC, SHOW_ORDER_SELECTION, HIDE_ORDER_SELECTION, STANDARD_TEXT,
           ORDER_TACTIC_TEXT, HIDE_TEAM_BONUS, SHOW_TEAM_BONUS, HIGHLIGHT_TEAM_BONUS, ABILITY_CAST)

/// The part of an ability's animation to wait for.
enum class WaitAbilityAnimationEnum
{
    ACTIVE_START,
    ACTIVE_END,
    PASSIVE_START,
    PASSIVE_END,
    ACTIVE_0,
    ACTIVE_1,
    PASSIVE_0,
    PASSIVE_1,
};
ENUM_NAMES(WaitAbilityAnimationEnum, ACTIVE_START, ACTIVE_END, PASSIVE_START, PASSIVE_END, ACTIVE_0, ACTIVE_1,
           PASSIVE_0, PASSIVE_1)

enum class WeaponMagazineReloadTypeEnum
{
    NORMAL,
    INSTANT,
};
ENUM_NAMES(WeaponMagazineReloadTypeEnum, NORMAL, INSTANT)

} // namespace Halberd
