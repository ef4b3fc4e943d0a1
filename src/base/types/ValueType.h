#pragma once

#include "base/object/FunctionRef.h"
#include "base/object/Object.h"

namespace Base {

class EnumTable;
class Json;

enum class ValueKind
{
    SCALAR,   ///< Read and written whole, by a ValueCodec.
    OPTIONAL, ///< std::optional
    LIST,     ///< std::vector, OrderedSet
    MAP,      ///< OrderedMap
    RECORD,   ///< A described struct, held by value.
    OWNER,    ///< Ref
    HANDLE,   ///< Handle
};

enum class ScalarKind
{
    BOOL,
    INTEGER,
    FLOAT,
    TEXT,
    ENUM,
    OTHER
};

using ValueEditor = FunctionRef<void(void*)>;
using ValueViewer = FunctionRef<void(const void*)>;

/// How to walk a value of one C++ type without knowing that type. Readers, writers and the copier switch on `kind` and
/// go on with As<>(). There is one for each type that a field may have: see ValueTypeOf.
class ValueType
{
public:
    template <class Kind>
    const Kind& As() const
    {
        return static_cast<const Kind&>(*this);
    }

    /// Lets `fill` set a fresh value, which takes the place of `value` unless `fill` throws.
    virtual void Replace(void* value, ValueEditor fill) const = 0;

    const ValueKind kind;

    /// The C++ name, for messages.
    const std::string_view name;

protected:
    constexpr ValueType(ValueKind valueKind, std::string_view typeName) : kind(valueKind), name(typeName) {}
};

class ScalarType : public ValueType
{
public:
    /// Strict: throws unless the JSON is of the right kind and in range.
    virtual void Read(void* value, const Json& json) const = 0;
    virtual Json Write(const void* value) const = 0;
    virtual void Assign(void* value, const void* source) const = 0;
    virtual void Clear(void* value) const = 0;

    /// Null unless this is an enumeration with a name table.
    virtual const EnumTable* Names() const = 0;

    const ScalarKind scalarKind;

protected:
    constexpr ScalarType(std::string_view typeName, ScalarKind kindOfScalar)
        : ValueType(ValueKind::SCALAR, typeName), scalarKind(kindOfScalar)
    {
    }
};

class OptionalType : public ValueType
{
public:
    virtual const ValueType& Element() const = 0;

    /// Null when absent.
    virtual const void* Find(const void* optional) const = 0;
    virtual void* GetOrCreate(void* optional) const = 0;
    virtual void Clear(void* optional) const = 0;

protected:
    using ValueType::ValueType;
};

class ListType : public ValueType
{
public:
    virtual const ValueType& Element() const = 0;
    virtual void ForEach(const void* list, ValueViewer view) const = 0;
    virtual void Clear(void* list) const = 0;

    /// Lets `fill` set a fresh element, and appends it unless `fill` throws.
    virtual void Append(void* list, ValueEditor fill) const = 0;

protected:
    using ValueType::ValueType;
};

class MapType : public ValueType
{
public:
    virtual const ScalarType& Key() const = 0;
    virtual const ValueType& Element() const = 0;
    virtual void ForEach(const void* map, FunctionRef<void(const void* key, const void* value)> view) const = 0;
    virtual void Clear(void* map) const = 0;

    /// Lets `fill` set a fresh key and value, and stores them unless `fill` throws.
    virtual void Set(void* map, FunctionRef<void(void* key, void* value)> fill) const = 0;

protected:
    using ValueType::ValueType;
};

class RecordType : public ValueType
{
public:
    virtual const TypeInfo& Type() const = 0;

    /// The value as the instance that the type's fields expect.
    virtual void* Instance(const void* value) const = 0;

protected:
    using ValueType::ValueType;
};

/// A Ref, whose value is a RefBase, or a Handle, whose value is a HandleBase. `name` is that of the class pointed at.
class ReferenceType : public ValueType
{
public:
    /// Null when the reference is to an interface.
    virtual const TypeInfo* Target() const = 0;
    virtual bool Accepts(const Object& object) const = 0;

    Object* Get(const void* reference) const;

    /// Throws when the object is of another class.
    void Set(void* reference, Object* object) const;

protected:
    using ValueType::ValueType;
};

} // namespace Base
