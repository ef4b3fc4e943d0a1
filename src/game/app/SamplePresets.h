#pragma once

#include "base/Namespaces.h"

namespace Halberd {

/// Sets the switches with which the sample game is played on a desktop. Call it before Game is set up.
void ApplySamplePresets();

/// Records the forced tutorial as done, for a run that starts past the first session. Completing it turns the
/// cinematics off, so they are set on too. What the player has stored stays.
void MarkForcedTutorialDone();

} // namespace Halberd
