#pragma once

#include "base/types/Type.h"

#include <string>

namespace Halberd {

/// What the platform's store says of a product that an offer sells for real money. This build has no platform store,
/// so no offer has one.
class StoreProduct final : public Object
{
    DECLARE_TYPE(StoreProduct, Object);

public:
    /// Writes the price with its currency code when the platform gave no text for it.
    void TryUpdateFormattedPrice();

    std::string formattedPrice;
    float price = 0;
    std::string isoCurrencyCode;
};

} // namespace Halberd
