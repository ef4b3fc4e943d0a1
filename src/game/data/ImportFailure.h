#pragma once

#include "base/Namespaces.h"

#include <exception>
#include <string_view>

namespace Halberd {

/// Tells the console that an import of the design tables gave up. `summary` names the parser and the place, and `body`
/// is the text that it could not read.
void LogImportFailure(std::string_view summary, const std::exception& exception, std::string_view body);

} // namespace Halberd
