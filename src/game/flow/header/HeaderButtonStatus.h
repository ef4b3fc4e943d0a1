#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// Which navigation buttons the header shows.
enum class HeaderButtonStatus
{
    DEFAULT,
    DEFAULT_UNLESS_PVP,
    HUB,
    ONLY_HUB_BUTTON,
    HIDDEN,
    HIDDEN_STRETCHED,
    NEED_REFRESH
};
ENUM_NAMES(HeaderButtonStatus, DEFAULT, DEFAULT_UNLESS_PVP, HUB, ONLY_HUB_BUTTON, HIDDEN, HIDDEN_STRETCHED,
           NEED_REFRESH)

} // namespace Halberd
