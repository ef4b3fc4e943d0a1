#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

#include <optional>
#include <string>

namespace Halberd {

/// Texts by key. A key without a text counts as missing, and hides the text of an earlier file.
using TextTable = OrderedMap<std::string, std::optional<std::string>>;

} // namespace Halberd
