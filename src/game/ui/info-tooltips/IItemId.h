#pragma once

#include <cstdint>

namespace Halberd {

/// A widget that shows one item.
class IItemId
{
public:
    virtual ~IItemId() = default;

    virtual uint32_t ItemId() const = 0;
};

} // namespace Halberd
