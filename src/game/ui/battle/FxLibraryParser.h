#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads the effect-library configuration: an object whose array "FxLibraries" lists objects with the resource "path"
/// of each library. The arrays of the lower qualities, "FxLibraries_Low" and "FxLibraries_Medium", are not read.
namespace Halberd::FxLibraryParser {

inline constexpr char ROOT_NAME[] = "FxLibraries";

/// In the file's order.
std::vector<std::string> ParseLibraryPaths(std::string_view json);

} // namespace Halberd::FxLibraryParser
