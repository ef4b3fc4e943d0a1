#pragma once

#include "base/Namespaces.h"

#include <limits>

namespace Halberd {

// What a number of a record holds until a file or an answer gives it a value.
inline constexpr int UNSET_INT = std::numeric_limits<int>::min();
inline constexpr float UNSET_FLOAT = std::numeric_limits<float>::lowest();

} // namespace Halberd
