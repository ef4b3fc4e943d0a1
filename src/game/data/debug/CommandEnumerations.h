#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halberd::CommandEnumerations {

/// The names of the values of an enumeration that a battle command's parameter names in full, such as
/// "Vantor.Data.Soldiers.StatusKind", in the order whose positions the command processors read. Nothing for a name
/// that no enumeration bears.
std::optional<std::vector<std::string>> ValueNames(std::string_view fullName);

} // namespace Halberd::CommandEnumerations
