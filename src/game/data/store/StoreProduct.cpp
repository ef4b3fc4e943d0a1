#include "game/data/store/StoreProduct.h"

#include "base/text/Numbers.h"

#include <fmt/format.h>

namespace Halberd {

void StoreProduct::TryUpdateFormattedPrice()
{
    if (formattedPrice.empty()) {
        formattedPrice = fmt::format("{} {}", Numbers::Format(price, "0.00"), isoCurrencyCode);
    }
}

} // namespace Halberd
