#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The looks of a state button. Rules answer with one when they say whether an action is open to the player.
enum class ButtonStateEnum
{
    NORMAL,
    LOCK,
    DISABLED,
    CALL_TO_ACTION,
    SELECTED,
    COMPLETED,
    NOT_ENOUGH,
    COOLDOWN,
    SOON,
    HIGHLIGHT,
    REFRESH,
    BAD_ACTION,
    LOCK_NOT_ENOUGH,
    LOADING,
};
ENUM_NAMES(ButtonStateEnum, NORMAL, LOCK, DISABLED, CALL_TO_ACTION, SELECTED, COMPLETED, NOT_ENOUGH, COOLDOWN, SOON,
           HIGHLIGHT, REFRESH, BAD_ACTION, LOCK_NOT_ENOUGH, LOADING)

/// Marks a type that describes a button's own enumeration of states.
struct ButtonStateEnumAttribute
{
};

} // namespace Halberd
