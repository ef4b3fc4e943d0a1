/*
 * Builds a product's fallback price and its one-line description for logs, both from the same
 * number formatting.
 */
#include "game/data/store/StoreProduct.h"

#include "game/helpers/text/StringFormatHelper.h"

namespace Halberd {
namespace {

std::string PriceText(float price)
{
    return StringFormatHelper::ToCultureNumber(price);
}

} // namespace

void StoreProduct::TryUpdateFormattedPrice()
{
    // The test is for a missing value, not an empty text. Once filled, the text no longer follows
    // later changes of `price` or `currency_iso`.
    if (!formattedPrice) {
        formattedPrice = PriceText(price) + currency_iso;
    }
}

std::string StoreProduct::ToString() const
{
    std::string text = "Product:";
    const auto addIfSet = [&](std::string_view label, const std::string& value) {
        if (!value.empty()) {
            text += std::string(label) + value;
        }
    };
    addIfSet(" | id: ", id);
    addIfSet(" | type: ", type);
    addIfSet(" | title: ", title);
    addIfSet(" | tier: ", tier);
    addIfSet(" | currency_iso: ", currency_iso);
    text += " | price: " + PriceText(price);
    addIfSet(" | description: ", description);
    // A missing text and an empty one look the same here: both are left out.
    addIfSet(" | formattedPrice: ", formattedPrice.value_or(""));
    text += std::string(" | verified: ") + (verified ? "True" : "False");
    return text;
}

} // namespace Halberd
