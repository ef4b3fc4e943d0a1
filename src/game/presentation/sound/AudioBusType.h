/*
 * Tells the game's buses apart and gives each a printable name.
 */
#pragma once

#include "base/types/Enum.h"

namespace Halberd {

enum class AudioBusType
{
    MUSIC,
    SFX,
    WEAPON,
    BGM,
    JINGLE
};
ENUM_NAMES(AudioBusType, MUSIC, SFX, WEAPON, BGM, JINGLE)

} // namespace Halberd
