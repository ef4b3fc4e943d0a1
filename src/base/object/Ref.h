#pragma once

#include "base/object/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace Base {

/// The untyped part of Ref.
class RefBase
{
public:
    RefBase() = default;
    explicit RefBase(Object* object) : _object(object)
    {
        if (_object) {
            ++_object->_referenceCount;
        }
    }

    RefBase(const RefBase& other) : RefBase(other._object) {}
    RefBase(RefBase&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}

    ~RefBase()
    {
        if (_object && --_object->_referenceCount == 0) {
            _object->Delete();
        }
    }

    RefBase& operator=(RefBase other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }

    explicit operator bool() const { return _object != nullptr; }
    Object* GetObject() const { return _object; }
    void Reset() { *this = RefBase(); }

    /// How many owners the object has; 0 when empty.
    uint32_t OwnerCount() const { return _object ? _object->_referenceCount : 0; }

protected:
    Object* _object = nullptr;
};

/// A shared owner of an Object. T may be an interface of the object, and may be only declared where the Ref is merely
/// held, copied or tested. Following an empty Ref throws.
template <class T>
class Ref : public RefBase
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(Detail::ToObject(object)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(Ref<U> other) : RefBase(std::move(other))
    {
    }

    T* Get() const { return Detail::FromObject<T>(_object); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!_object) {
            Detail::ThrowEmpty(QualifiedNameOf<T>());
        }
        return Get();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _object == other.GetObject();
    }

    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return _object == nullptr; }

private:
    template <class U, class... Args>
    friend Ref<U> New(Args&&... args);
};

template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    Ref<T> result;
    result._object = new T(std::forward<Args>(args)...);
    return result;
}

/// The object as a T, or null when it is empty or of another class.
template <class T, class From>
auto* Cast(From* object)
{
    return dynamic_cast<std::conditional_t<std::is_const_v<From>, const T, T>*>(object);
}

template <class T>
T* Cast(const RefBase& object)
{
    return dynamic_cast<T*>(object.GetObject());
}

/// The object as a T. Throws when it is of another class.
template <class T, class From>
auto& CastOrThrow(From& object)
{
    auto* result = Cast<T>(&object);
    if (!result) {
        throw CastError("The object is not a " + std::string(QualifiedNameOf<T>()));
    }
    return *result;
}

} // namespace Base

template <class T>
struct std::hash<Base::Ref<T>>
{
    size_t operator()(const Base::Ref<T>& ref) const { return std::hash<const void*>()(ref.GetObject()); }
};
