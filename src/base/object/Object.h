#pragma once

#include "base/Error.h"
#include "base/object/InstanceCounter.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Base {

class Object;
class TypeInfo;

/// The name of T as it is written in the sources, with its namespace.
template <class T>
constexpr std::string_view QualifiedNameOf()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

/// Names one object for good: a slot is used again, but never with the same generation.
struct ObjectId
{
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// The root of everything that has identity. It is owned through Ref and observed through Handle.
///
/// Create one with New<T>(). An object may also live on the stack or inside another; it then dies with its scope, and
/// no Ref may outlast it. Counts are not atomic, and handles belong to the main thread.
class Object
{
public:
    using Self = Object;

    virtual ~Object();

    virtual const TypeInfo& GetType() const;

    /// The name of the object's class, without its namespace.
    const std::string& TypeName() const;

    /// True once handles have stopped reaching the object, although a Ref may still hold its memory.
    bool IsExpired() const { return _isExpired; }

protected:
    Object() = default;

    /// A copy is another object: it takes over neither owners nor handles.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

    /// Makes every handle to this object test false from now on.
    void Expire();

private:
    friend class RefBase;
    friend class HandleBase;

    struct Slot
    {
        Object* object;
        uint32_t generation;
        uint32_t nextFree;
    };

    /// By reference, so that slot and generation are read apart and need no unpacking.
    static Object* Find(const ObjectId& id)
    {
        const Slot& slot = _slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    ObjectId Id() { return _id.slot != 0 || _isExpired ? _id : TakeSlot(); }
    ObjectId TakeSlot();
    void Delete();

    static Slot _emptySlot;
    static Slot* _slots;

    /// Starts at one, which New() adopts. So Ref(this) is safe in a constructor and on the stack.
    uint32_t _referenceCount = 1;
    ObjectId _id;
    bool _isExpired = false;
    [[no_unique_address]] InstanceCounter<Object> _instances;
};

namespace Detail {

[[noreturn]] void ThrowEmpty(std::string_view typeName);

/// T is a class derived from Object, or an interface of such a class.
template <class T>
T* FromObject(Object* object)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(object);
    } else {
        return dynamic_cast<T*>(object);
    }
}

template <class T>
Object* ToObject(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    } else {
        return pointer ? &const_cast<Object&>(dynamic_cast<const Object&>(*pointer)) : nullptr;
    }
}

} // namespace Detail
} // namespace Base
