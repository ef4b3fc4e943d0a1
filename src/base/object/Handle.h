#pragma once

#include "base/object/Ref.h"

namespace Base {

/// The untyped part of Handle.
class HandleBase
{
public:
    HandleBase() = default;
    explicit HandleBase(Object* object) : _id(object ? object->Id() : ObjectId()) {}

    explicit operator bool() const { return GetObject() != nullptr; }
    Object* GetObject() const { return Object::Find(_id); }
    void Reset() { _id = {}; }

    /// Stays the same after the object is gone, so a handle remains a good key.
    ObjectId Id() const { return _id; }

private:
    ObjectId _id;
};

/// A reference that owns nothing and tests false once its object is destroyed. Following it then throws.
template <class T>
class Handle : public HandleBase
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : HandleBase(Detail::ToObject(object)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Ref<U>& object) : HandleBase(object.GetObject())
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : HandleBase(other)
    {
    }

    T* Get() const { return Detail::FromObject<T>(GetObject()); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        Object* object = GetObject();
        if (!object) {
            Detail::ThrowEmpty(QualifiedNameOf<T>());
        }
        return Detail::FromObject<T>(object);
    }

    /// An owner of the object, to keep it through a call that might release it.
    Ref<T> Lock() const { return Get(); }

    template <class U>
    bool operator==(const Handle<U>& other) const
    {
        return Id() == other.Id();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return GetObject() == other.GetObject();
    }

    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return GetObject() == nullptr; }
};

template <class T>
Handle(const Ref<T>&) -> Handle<T>;

template <class T>
T* Cast(const HandleBase& object)
{
    return dynamic_cast<T*>(object.GetObject());
}

} // namespace Base

template <class T>
struct std::hash<Base::Handle<T>>
{
    size_t operator()(const Base::Handle<T>& handle) const
    {
        return (size_t(handle.Id().generation) << 32) | handle.Id().slot;
    }
};
