/*
 * Gives each C++ type that a field may have a constant that can walk its values through void
 * pointers. Partial specialisations of ValueTypeFor choose the kind: optionals, lists, maps, Refs
 * and Handles have their own, and other types become scalars if they have a codec and records if
 * not. CompleteValueType adds Replace on top and is what VALUE_TYPE instantiates. Containers find
 * their element's constant in the same way, so nested types resolve by recursion. A pointer passed
 * in must point at exactly the type that the constant was made for, as nothing checks it.
 */
#pragma once

#include "base/containers/OrderedMap.h"
#include "base/containers/OrderedSet.h"
#include "base/object/Handle.h"
#include "base/types/MathCodecs.h"
#include "base/types/TimeCodecs.h"
#include "base/types/TypeInfo.h"

namespace Base {

template <class T>
class TypeBuilder;

/// A class derived from Object, or a struct with a Describe function of its own.
template <class T>
concept Described = std::is_base_of_v<Object, T> || requires(TypeBuilder<T>& type) { T::Describe(type); };

// ValueCodec is only declared for a general T, so a type without a specialisation fails this test
// rather than the build. The specialisation must be visible before the first use for T.
template <class T>
concept HasCodec = requires(const Json& json) { ValueCodec<T>::Read(json); };

namespace Detail {

template <class T>
struct ValueTypeFor;

/// Adds what the types of every kind do alike.
template <class T>
struct CompleteValueType final : ValueTypeFor<T>
{
    void Replace(void* value, ValueEditor fill) const override
    {
        // Decided at compile time, so that a type that cannot be default constructed or move
        // assigned still gets a ValueType and throws only when it is replaced.
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            T fresh = T();
            fill(&fresh);
            *static_cast<T*>(value) = std::move(fresh);
        } else {
            throw InvalidOperationError("The value can only be filled in place");
        }
    }
};

template <class T>
constexpr CompleteValueType<T> VALUE_TYPE = {};

// bool has to be tested before the integers, since std::is_integral_v holds for it too.
template <class T>
constexpr ScalarKind SCALAR_KIND = std::is_same_v<T, bool>          ? ScalarKind::BOOL
                                   : std::is_integral_v<T>          ? ScalarKind::INTEGER
                                   : std::is_floating_point_v<T>    ? ScalarKind::FLOAT
                                   : std::is_same_v<T, std::string> ? ScalarKind::TEXT
                                   : std::is_enum_v<T>              ? ScalarKind::ENUM
                                                                    : ScalarKind::OTHER;

// Drops const so that one helper serves both readers and writers. The methods that take a const
// void* must therefore only look at what they get.
template <class T>
T& ValueAt(const void* value)
{
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
struct ScalarTypeFor : ScalarType
{
    constexpr ScalarTypeFor() : ScalarType(QualifiedNameOf<T>(), SCALAR_KIND<T>) {}

    void Read(void* value, const Json& json) const override { ValueAt<T>(value) = ValueCodec<T>::Read(json); }
    Json Write(const void* value) const override { return ValueCodec<T>::Write(ValueAt<T>(value)); }
    void Assign(void* value, const void* source) const override { ValueAt<T>(value) = ValueAt<T>(source); }
    void Clear(void* value) const override { ValueAt<T>(value) = T(); }

    const EnumTable* Names() const override
    {
        if constexpr (NamedEnum<T>) {
            return &DescribeEnum(T());
        } else {
            return nullptr;
        }
    }
};

template <class T>
struct RecordTypeFor : RecordType
{
    static_assert(Described<T>, "A field's type needs a Describe function or a ValueCodec");

    constexpr RecordTypeFor() : RecordType(ValueKind::RECORD, QualifiedNameOf<T>()) {}

    const TypeInfo& Type() const override { return TypeOf<T>(); }

    // An Object-derived value is converted to Object* before it becomes a void*, because the
    // Object part may lie at another address than the T. The result must be cast back to that same
    // root, not straight to T*.
    void* Instance(const void* value) const override
    {
        using Root = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        return static_cast<Root*>(&ValueAt<T>(value));
    }
};

// A codec wins over a Describe function, so a type with both is a scalar. The branch not chosen is
// named but not instantiated, which keeps the assertion in RecordTypeFor from firing for scalars.
template <class T>
struct ValueTypeFor : std::conditional_t<HasCodec<T>, ScalarTypeFor<T>, RecordTypeFor<T>>
{
};

template <class T>
struct ValueTypeFor<std::optional<T>> : OptionalType
{
    using Optional = std::optional<T>;

    // Named after the element, not after the optional around it.
    constexpr ValueTypeFor() : OptionalType(ValueKind::OPTIONAL, QualifiedNameOf<T>()) {}

    const ValueType& Element() const override { return VALUE_TYPE<T>; }
    void Clear(void* optional) const override { ValueAt<Optional>(optional).reset(); }

    const void* Find(const void* optional) const override
    {
        const Optional& value = ValueAt<Optional>(optional);
        return value ? &*value : nullptr;
    }

    void* GetOrCreate(void* optional) const override
    {
        Optional& value = ValueAt<Optional>(optional);
        // A value that is present is handed out as it stands, so whatever the caller does not set
        // keeps its old content.
        return value ? &*value : &value.emplace(T());
    }
};

template <class List, class T>
struct ListTypeFor : ListType
{
    constexpr ListTypeFor() : ListType(ValueKind::LIST, QualifiedNameOf<List>()) {}

    const ValueType& Element() const override { return VALUE_TYPE<T>; }
    void Clear(void* list) const override { ValueAt<List>(list) = List(); }

    void ForEach(const void* list, ValueViewer view) const override
    {
        for (const T& element : ValueAt<const List>(list)) {
            view(&element);
        }
    }

    void Append(void* list, ValueEditor fill) const override
    {
        T element = T();
        fill(&element);
        // This must be `if constexpr`: std::vector has no Add, so a plain `if` would not compile.
        if constexpr (std::is_same_v<List, std::vector<T>>) {
            ValueAt<List>(list).push_back(std::move(element));
        } else {
            ValueAt<List>(list).Add(std::move(element));
        }
    }
};

template <class T>
struct ValueTypeFor<std::vector<T>> : ListTypeFor<std::vector<T>, T>
{
};

template <class T>
struct ValueTypeFor<OrderedSet<T>> : ListTypeFor<OrderedSet<T>, T>
{
};

template <class K, class V>
struct ValueTypeFor<OrderedMap<K, V>> : MapType
{
    using Map = OrderedMap<K, V>;

    constexpr ValueTypeFor() : MapType(ValueKind::MAP, QualifiedNameOf<Map>()) {}

    // The return type demands a scalar, so a map whose key type has no codec is refused at build
    // time.
    const ScalarType& Key() const override { return VALUE_TYPE<K>; }
    const ValueType& Element() const override { return VALUE_TYPE<V>; }
    void Clear(void* map) const override { ValueAt<Map>(map).Clear(); }

    void ForEach(const void* map, FunctionRef<void(const void*, const void*)> view) const override
    {
        for (const auto& [key, value] : ValueAt<const Map>(map)) {
            view(&key, &value);
        }
    }

    void Set(void* map, FunctionRef<void(void*, void*)> fill) const override
    {
        K key = K();
        V value = V();
        fill(&key, &value);
        ValueAt<Map>(map).Set(std::move(key), std::move(value));
    }
};

template <class T, ValueKind KIND>
struct ReferenceTypeFor : ReferenceType
{
    constexpr ReferenceTypeFor() : ReferenceType(KIND, QualifiedNameOf<T>()) {}

    // The cast tests the object's dynamic class, so classes derived from T pass, and T may be an
    // interface that does not derive from Object.
    bool Accepts(const Object& object) const override { return dynamic_cast<const T*>(&object) != nullptr; }

    const TypeInfo* Target() const override
    {
        if constexpr (std::is_base_of_v<Object, T>) {
            // A Ref<const T> points at the same class as a Ref<T>, so both give one TypeInfo.
            return &TypeOf<std::remove_const_t<T>>();
        } else {
            return nullptr;
        }
    }
};

template <class T>
struct ValueTypeFor<Ref<T>> : ReferenceTypeFor<T, ValueKind::OWNER>
{
};

template <class T>
struct ValueTypeFor<Handle<T>> : ReferenceTypeFor<T, ValueKind::HANDLE>
{
};

} // namespace Detail

/// The one ValueType of T, so it can be compared by address.
template <class T>
const auto& ValueTypeOf()
{
    return Detail::VALUE_TYPE<T>;
}

} // namespace Base
