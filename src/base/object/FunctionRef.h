#pragma once

#include "base/Namespaces.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Base {

template <class Signature>
class FunctionRef;

/// A parameter that borrows a callable for the length of the call. Whatever is kept for later is a Delegate.
template <class R, class... Args>
class FunctionRef<R(Args...)>
{
public:
    template <class F>
        requires(!std::is_same_v<F, FunctionRef> && std::is_invocable_r_v<R, const F&, Args...>)
    FunctionRef(const F& callable) : _callable(std::addressof(callable)), _call(&Call<F>)
    {
    }

    R operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    template <class F>
    static R Call(const void* callable, Args... args)
    {
        return static_cast<R>((*static_cast<const F*>(callable))(std::forward<Args>(args)...));
    }

    const void* _callable;
    R (*_call)(const void*, Args...);
};

} // namespace Base
