#pragma once

namespace Halberd {

/// Marks the popup that asks the player's consent, in its Describe, so that the consent trackers know it when it
/// shows without knowing the screens.
struct ConsentPopupAttribute
{
};

} // namespace Halberd
