#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The values are the ids of the configuration.
enum class WeaponFireType : std::uint32_t
{
    AUTO = 0x24B4A39D,
    BURST = 0xA61B3C85,
    SEMI = 0x62B728C3,
    MANUAL = 0x27515EF1,
};
ENUM_NAMES(WeaponFireType, AUTO, BURST, SEMI, MANUAL)

} // namespace Halberd
