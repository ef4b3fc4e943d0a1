#pragma once

#include "framework/core/TypeList.h"

namespace Halberd {

/// Every start-up job of every platform and mode. Jobs that become ready in one frame start in this order.
TypeList GetJobSequence();

} // namespace Halberd
