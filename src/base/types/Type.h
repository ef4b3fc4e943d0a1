#pragma once

#include "base/types/ValueTypeOf.h"

#include <bit>
#include <type_traits>

/// Opens every class derived from Object that is asked for its type. What follows it is private.
///
///     class Spinner : public Component
///     {
///         DECLARE_TYPE(Spinner, Component);
///
///     public:
///         static void Describe(TypeBuilder<Spinner>& type);
///
/// Describe is optional, and lists only what the class adds to its parent. A plain struct has only Describe, and
/// `using Super = Parent;` if it extends another.
#define DECLARE_TYPE(Class, ...)                                                                                       \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = __VA_ARGS__;                                                                                         \
    const ::Base::TypeInfo& GetType() const override                                                                   \
    {                                                                                                                  \
        return ::Base::TypeOf<Self>();                                                                                 \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static_assert(true)

namespace Base {

/// A class that declares its own type, so that its descriptor tells its objects apart.
template <class T>
concept DeclaresItsType = requires { typename T::Self; } && std::is_same_v<typename T::Self, T>;

/// What a class's Describe function writes to.
template <class T>
class TypeBuilder : public TypeBuilderBase
{
public:
    using TypeBuilderBase::TypeBuilderBase;

    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::* member)
    {
        // A pointer to a data member is its offset, so a field costs no code of its own.
        return AddField(name, ValueTypeOf<V>(), &ToInstance,
                        std::bit_cast<std::ptrdiff_t>(static_cast<V T::*>(member)));
    }

    /// A member with logic. Each of `get` and `set` is a method, or a lambda that takes the T first; `get` may also be
    /// a data member.
    template <class Get, class Set>
    FieldInfo& Property(std::string_view name, Get get, Set set)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        return AddProperty(name, ValueTypeOf<V>(), &ToInstance, new PropertyAccessor<V, Get, Set>(get, set), true);
    }

    /// A member that only takes values, such as a short way to author several fields at once.
    template <class Parameter, class Owner>
    FieldInfo& Setter(std::string_view name, void (Owner::*set)(Parameter))
    {
        using V = std::remove_cvref_t<Parameter>;
        const auto get = [](const T&) { return V(); };
        auto* accessor = new PropertyAccessor<V, decltype(get), decltype(set)>(get, set);
        return AddProperty(name, ValueTypeOf<V>(), &ToInstance, accessor, false);
    }

    template <class R, class Owner, class... Parameter>
    void Method(std::string_view name, R (Owner::*method)(Parameter...))
    {
        static_assert(sizeof...(Parameter) <= 1, "A described method takes at most one value");
        const ScalarType* parameter = nullptr;
        ((parameter = &ValueTypeOf<std::remove_cvref_t<Parameter>>()), ...);
        AddMethod(name, parameter, new MethodCaller<decltype(method), std::remove_cvref_t<Parameter>...>(method));
    }

private:
    template <class V, class Get, class Set>
    struct PropertyAccessor final : FieldInfo::Accessor
    {
        PropertyAccessor(Get getter, Set setter) : get(getter), set(setter) {}

        void View(const void* owner, ValueViewer view) const override
        {
            const V& value = std::invoke(get, *static_cast<const T*>(owner));
            view(&value);
        }

        void Edit(void* owner, ValueEditor edit) const override
        {
            V value = std::invoke(get, *static_cast<const T*>(owner));
            edit(&value);
            std::invoke(set, *static_cast<T*>(owner), std::move(value));
        }

        Get get;
        Set set;
    };

    template <class Pointer, class... Parameter>
    struct MethodCaller final : MethodInfo
    {
        explicit MethodCaller(Pointer pointer) : method(pointer) {}

        void Invoke(Object& target, [[maybe_unused]] const Json& argument) const override
        {
            (static_cast<T&>(target).*method)(ValueCodec<Parameter>::Read(argument)...);
        }

        Pointer method;
    };

    static void* ToInstance(const void* instance)
    {
        using Root = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        return static_cast<T*>(&Detail::ValueAt<Root>(instance));
    }
};

namespace Detail {

template <class T>
const TypeInfo* ParentTypeOf()
{
    if constexpr (requires { typename T::Super; }) {
        static_assert(std::is_base_of_v<typename T::Super, T>);
        static_assert(std::is_polymorphic_v<T> == std::is_polymorphic_v<typename T::Super>);
        return &TypeOf<typename T::Super>();
    } else {
        return nullptr;
    }
}

template <class T>
constexpr TypeInfo::Factory FactoryOf()
{
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        return []() -> Ref<Object> { return New<T>(); };
    } else {
        return nullptr;
    }
}

template <class T>
void DescribeType(TypeInfo& type)
{
    if constexpr (requires(TypeBuilder<T>& builder) { T::Describe(builder); }) {
        TypeBuilder<T> builder(type);
        T::Describe(builder);
    }
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf()
{
    if constexpr (std::is_base_of_v<Object, T>) {
        static_assert(std::is_same_v<typename T::Self, T>, "The class lacks DECLARE_TYPE");
    }
    static const TypeInfo type(QualifiedNameOf<T>(), Detail::ParentTypeOf<T>(), Detail::FactoryOf<T>(),
                               &Detail::DescribeType<T>);
    return type;
}

/// A record or an object, together with its descriptor: what readers and writers are given.
struct DescribedValue
{
    DescribedValue(const TypeInfo& typeInfo, void* instance) : type(typeInfo), address(instance) {}
    DescribedValue(const Object& object) : type(object.GetType()), address(const_cast<Object*>(&object)) {}

    template <Described T>
        requires(!std::is_base_of_v<Object, T>)
    DescribedValue(const T& record) : type(TypeOf<T>()), address(const_cast<T*>(&record))
    {
    }

    const TypeInfo& type;
    void* address;
};

} // namespace Base
