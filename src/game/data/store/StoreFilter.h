#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// A place in the store that a button leads to.
struct StoreFilter
{
    static void Describe(TypeBuilder<StoreFilter>& type);

    uint32_t type = 0;
    std::string offerId;
    std::string categoryId;
};

} // namespace Halberd
