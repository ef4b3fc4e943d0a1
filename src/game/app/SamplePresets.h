#pragma once

#include "base/Namespaces.h"

namespace Halberd {

/// Sets the switches and the preferences with which the sample game is played on a desktop. Call it before Game is
/// set up. What the player has stored stays.
void ApplySamplePresets();

} // namespace Halberd
