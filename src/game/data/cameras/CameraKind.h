#pragma once

#include "base/Namespaces.h"
#include "base/types/Enum.h"

#include <limits>

namespace Halberd {

/// The kinds of scene that have a camera of their own. One kind renders at a time.
enum class CameraKind
{
    NO_CAMERA = 0,
    BATTLE = 1,
    SOLDIER_UI = 2,
    MENU = 3,
    WEAPON_UI = 4,
    REWARD = 5,
    NEW_SOLDIER_UI = 6,
    CINEMATIC = 7,
    SOLDIER_CINEMATIC = 8,
    GUILD_HUB = 9,
    GACHA = 10,
    HUB = 11,
    SOLDIER_DUEL = 14,
    BT_CINEMATIC = 15,
    GACHA_SOLDIER = 16,
    MANUAL_SETUP = 18,
    POP_UP = 19,
    DEFAULT = std::numeric_limits<int>::max(),
};
ENUM_NAMES(CameraKind, NO_CAMERA, BATTLE, SOLDIER_UI, MENU, WEAPON_UI, REWARD, NEW_SOLDIER_UI, CINEMATIC,
           SOLDIER_CINEMATIC, GUILD_HUB, GACHA, HUB, SOLDIER_DUEL, BT_CINEMATIC, GACHA_SOLDIER, MANUAL_SETUP, POP_UP,
           DEFAULT)

} // namespace Halberd
