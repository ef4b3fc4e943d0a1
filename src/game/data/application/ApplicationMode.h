#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// What the program was started as.
enum class ApplicationMode
{
    GAME = 1,
    QATOOL = 2,
    SANDBOX = 3,
};
ENUM_NAMES(ApplicationMode, GAME, QATOOL, SANDBOX)

} // namespace Halberd
