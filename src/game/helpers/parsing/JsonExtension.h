#pragma once

#include "base/json/Json.h"

/// Checks of a record's fields for debugging a parser. They only answer and change nothing.
namespace Halberd::JsonExtension {

/// Whether the node is an object with that member.
[[nodiscard]] inline bool CheckField(const Json& node, std::string_view key)
{
    return node.Contains(key);
}

/// Whether the member is also of the kind that `type` tests, as in `CheckField(node, "id", &Json::IsInteger)`.
[[nodiscard]] inline bool CheckField(const Json& node, std::string_view key, bool (Json::*type)() const)
{
    const Json* field = node.Find(key);
    return field && (field->*type)();
}

} // namespace Halberd::JsonExtension
