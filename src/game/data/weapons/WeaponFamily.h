#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The values are the ids of the configuration. SHD is a shield carrier without a gun; GUN is the pistols.
enum class WeaponFamily : std::uint32_t
{
    AR = 0xBFD7540E,
    SNP = 0x32580BBC,
    LMG = 0x2D04BC3C,
    SG = 0x72722D0E,
    SMG = 0xDF840C72,
    SHD = 0,
    GUN = 0x6A0C727B,
};
ENUM_NAMES(WeaponFamily, AR, SNP, LMG, SG, SMG, SHD, GUN)

} // namespace Halberd
