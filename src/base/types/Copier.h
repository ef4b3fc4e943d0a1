#pragma once

#include "base/types/Type.h"

#include <unordered_map>

namespace Base {

/// A class mark: copies share an object of this class, such as an asset, and do not duplicate it.
struct SharedBetweenCopies
{
};

/// Copies described fields, and only those. What a Ref owns is copied too; a Handle goes on pointing at the same
/// object. Either points at the copy of an object that was given to Map.
class Copier
{
public:
    void Map(const Object& original, Object& copy);

    /// A new object of the same class with the same fields.
    Ref<Object> Copy(const Object& original);

    /// `target` is of the source's class, or of one derived from it.
    void CopyFields(DescribedValue target, DescribedValue source);

private:
    void CopyValue(const ValueType& type, void* target, const void* source);
    void CopyOptional(const OptionalType& type, void* target, const void* source);
    void CopyList(const ListType& type, void* target, const void* source);
    void CopyMap(const MapType& type, void* target, const void* source);
    void CopyRecord(const RecordType& type, void* target, const void* source);
    void CopyReference(const ReferenceType& type, void* target, const void* source);

    std::unordered_map<const Object*, Ref<Object>> _copies;
};

} // namespace Base
