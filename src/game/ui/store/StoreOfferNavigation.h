#pragma once

namespace Halberd {

class StoreOffer;

namespace StoreOfferNavigation {

/// Where a tap on a store offer leads, whichever screen shows it: a gacha to its content, a resource to the currency
/// popup over the screen, any other offer to its content.
void OpenOffer(const StoreOffer& offer);

} // namespace StoreOfferNavigation
} // namespace Halberd
