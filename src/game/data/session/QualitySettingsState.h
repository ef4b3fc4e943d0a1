#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// How far the trial of another graphics quality has come.
enum class QualitySettingsState
{
    None,
    Pending,
    Trying
};
ENUM_NAMES(QualitySettingsState, None, Pending, Trying)

} // namespace Halberd
