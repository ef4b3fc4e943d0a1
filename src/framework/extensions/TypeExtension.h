#pragma once

#include "base/containers/Lists.h"
#include "base/types/Type.h"

namespace Vantor {

/// The described fields and properties that carry the mark, inherited ones first.
template <class Mark>
std::vector<const FieldInfo*> GetAllFieldsWithAttribute(const TypeInfo& type)
{
    return Filter(type.Fields(), [](const FieldInfo* field) { return field->FindMark<Mark>() != nullptr; });
}

/// A simple member's value as text, an enumeration's by name. Throws when the value is absent.
std::string GetStringValue(const FieldInfo& field, DescribedValue owner);

} // namespace Vantor
