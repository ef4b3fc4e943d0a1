/*
 * Reports a bad index together with the size of its list.
 */
#include "base/containers/Lists.h"

#include "base/Error.h"

namespace Base {

void ThrowBadIndex(long long index, std::size_t size)
{
    throw IndexError("Index " + std::to_string(index) + " is outside a list of " + std::to_string(size));
}

} // namespace Base
