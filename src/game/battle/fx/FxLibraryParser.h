#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads the effect-library configuration: an object whose arrays "FxLibraries", "FxLibraries_Low" and
/// "FxLibraries_Medium" list objects with the resource "path" of each library. Only the default array is ever loaded,
/// whatever the device's quality.
namespace Halberd::FxLibraryParser {

inline constexpr char DEFAULT_ROOT[] = "FxLibraries";
inline constexpr char LOW_ROOT[] = "FxLibraries_Low";
inline constexpr char MEDIUM_ROOT[] = "FxLibraries_Medium";

/// The paths of the default array in the file's order, duplicates and empty ones kept; none for any other root.
std::vector<std::string> Parse(std::string_view json, std::string_view root);

} // namespace Halberd::FxLibraryParser
