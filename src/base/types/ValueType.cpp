/*
 * Reads and sets a Ref or a Handle through an untyped pointer, which `kind` tells how to cast.
 */
#include "base/types/ValueType.h"

#include "base/object/Handle.h"

#include <fmt/format.h>

namespace Base {

Object* ReferenceType::Get(const void* reference) const
{
    if (kind == ValueKind::OWNER) {
        return static_cast<const RefBase*>(reference)->GetObject();
    }
    return static_cast<const HandleBase*>(reference)->GetObject();
}

void ReferenceType::Set(void* reference, Object* object) const
{
    // Null has no class to check, so it passes. A throw here leaves the old reference in place.
    if (object && !Accepts(*object)) {
        throw CastError(fmt::format("A {} is not a {}", object->TypeName(), name));
    }
    if (kind == ValueKind::OWNER) {
        *static_cast<RefBase*>(reference) = RefBase(object);
    } else {
        *static_cast<HandleBase*>(reference) = HandleBase(object);
    }
}

} // namespace Base
