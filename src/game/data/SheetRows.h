#pragma once

#include "base/json/Json.h"
#include "base/object/FunctionRef.h"

namespace Halberd {

/// Hands each row of a file's sheet to `read`. Whatever is thrown, also for a missing sheet, is given the sheet's name
/// and the row's index.
void ForEachRow(const Json& file, std::string_view sheet, FunctionRef<void(const Json&)> read);

} // namespace Halberd
