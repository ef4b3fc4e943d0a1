#pragma once

#include "base/object/Object.h"

#include <memory>

namespace Base {
namespace Detail {

struct GlobalSlot
{
    void* instance = nullptr;
    void (*destroy)(void*) = nullptr;
    bool isUnderConstruction = false;
};

template <class T>
constinit inline GlobalSlot globalSlot = {nullptr, [](void* instance) { delete static_cast<T*>(instance); }};

void CreateGlobal(GlobalSlot& slot, void* (*create)(), std::string_view typeName);
void ReplaceGlobal(GlobalSlot& slot, void* instance);

} // namespace Detail

/// The one T of the process, or null when there is none yet.
template <class T>
T* FindGlobal()
{
    return static_cast<T*>(Detail::globalSlot<T>.instance);
}

/// The one T of the process, created on first use. An interface must have been given with SetGlobal. All process-wide
/// mutable state lives here, so that ResetGlobals gives a clean process. A worker may make one of its own, but one
/// that threads share is made before they share it, as it is found without a lock.
template <class T>
T& Global()
{
    if (!FindGlobal<T>()) [[unlikely]] {
        void* (*create)() = nullptr;
        if constexpr (requires { new T(); }) {
            create = []() -> void* { return new T(); };
        }
        Detail::CreateGlobal(Detail::globalSlot<T>, create, QualifiedNameOf<T>());
    }
    return *FindGlobal<T>();
}

/// Gives or replaces the one T, such as the back end behind an interface.
template <class T>
void SetGlobal(std::unique_ptr<std::type_identity_t<T>> instance)
{
    Detail::ReplaceGlobal(Detail::globalSlot<T>, instance.release());
}

/// Destroys every global, the youngest first. A global's constructor should ask for those its destructor needs.
void ResetGlobals();

} // namespace Base
