#pragma once

#include "base/object/Global.h"

#include <cstdint>

namespace Quillon {

/// Numbers the objects of one class from 0, for as long as the process lives.
template <class Owner>
class IdCounter
{
public:
    static uint32_t Next() { return Global<IdCounter>()._next++; }

private:
    uint32_t _next = 0;
};

} // namespace Quillon
