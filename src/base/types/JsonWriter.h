#pragma once

#include "base/types/Type.h"

namespace Base {

/// Turns described values into JSON that JsonReader reads back. Handles are written as null.
class JsonWriter
{
public:
    virtual ~JsonWriter() = default;

    template <class T>
    Json Write(const T& value)
    {
        if constexpr (std::is_base_of_v<Object, T>) {
            return WriteFields(value);
        } else {
            return WriteValue(ValueTypeOf<T>(), &value);
        }
    }

    virtual Json WriteFields(DescribedValue source);
    Json WriteValue(const ValueType& type, const void* value);

protected:
    virtual bool ShouldWrite(DescribedValue source, const FieldInfo& field) { return true; }
    virtual Json WriteScalar(const ScalarType& type, const void* value);

private:
    Json WriteList(const ListType& type, const void* list);
    Json WriteMap(const MapType& type, const void* map);
};

} // namespace Base
