#pragma once

#include "game/flow/header/HeaderButtonStatus.h"

namespace Halberd {

/// The bar above the menus, as HeaderService drives it. A class that implements it also derives from Object.
class IHeaderView
{
public:
    virtual ~IHeaderView() = default;

    virtual void UpdateButtons(HeaderButtonStatus status) = 0;

    /// Item ids, in display order.
    virtual void UpdateCurrencies(const std::vector<uint32_t>& currencyIDs) = 0;

    /// The player has gained or lost `delta` of a currency that the current state animates.
    virtual void UpdateMotionCurrencies(uint32_t id, float delta, const std::vector<uint32_t>& currencyIDs) = 0;
};

} // namespace Halberd
