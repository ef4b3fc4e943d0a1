/*
 * Maps class names to the addresses of TypeInfo objects that it does not own, so each one must
 * outlive the registry.
 */
#include "base/types/TypeRegistry.h"

#include <fmt/format.h>

namespace Base {

void TypeRegistry::Add(const TypeInfo& type)
{
    const TypeInfo* known = Find(type.Name());
    // Compared by address: the same TypeInfo may come again, while another of that name throws
    // before the map is touched.
    if (known && known != &type) {
        throw InvalidOperationError(
            fmt::format("{} and {} are registered under one name", known->QualifiedName(), type.QualifiedName()));
    }
    _typesByName.Set(type.Name(), &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    const auto* type = _typesByName.Find(name);
    return type ? *type : nullptr;
}

const TypeInfo& TypeRegistry::At(std::string_view name) const
{
    const TypeInfo* type = Find(name);
    if (!type) {
        throw KeyNotFoundError(fmt::format("Unknown class '{}'", name));
    }
    return *type;
}

} // namespace Base
