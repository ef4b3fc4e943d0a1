#pragma once

#include "base/types/Type.h"

#include <optional>
#include <string>

namespace Halberd {

/// What the platform's store says of a product that an offer sells for real money: who it is, its texts, and its
/// price with the text that shows it.
class StoreProduct final : public Object
{
    DECLARE_TYPE(StoreProduct, Object);

public:
    /// With no text from the store, writes the price in the current culture's form and the currency code after it,
    /// "4,99EUR" in French. A text that the store gave, even an empty one, stays.
    void TryUpdateFormattedPrice();

    /// "Product: | id: ... | price: 4.99 | verified: True", with the texts that are set.
    std::string ToString() const;

    std::string id;
    std::string type;
    std::string itemtype;
    std::string title;
    std::string tier;

    /// ISO 4217.
    std::string currency_iso;

    /// In units of that currency.
    float price = 0;
    std::string description;

    /// The store's own record of the product.
    std::string json;
    std::optional<std::string> formattedPrice;

    /// The device's store knows the product.
    bool verified = false;
};

} // namespace Halberd
