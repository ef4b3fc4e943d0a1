#pragma once

#include "base/object/Handle.h"
#include "base/object/InstanceCounter.h"

#include <array>
#include <bit>

namespace Base {

template <class Signature>
class Delegate;

/// The tag under which delegates of every signature are counted together.
struct AnyDelegate;

/// A callback: a receiver and one of its methods, or a lambda together with the object that owns it.
///
///     signal.Bind({this, &Hud::OnHit});
///     button.clicked.Add({this, [this, index] { Select(index); }});
///
/// It does not own its receiver. It keeps it alive during a call, and once the receiver is dead it tests false and a
/// call does nothing and returns R(). Two delegates are equal when receiver and method are; one made from a lambda
/// equals only its own copies.
template <class R, class... Args>
class Delegate<R(Args...)>
{
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, Receiver*, Args...>
    Delegate(Receiver* receiver, Method method)
        : _receiver(Detail::ToObject(receiver)),
          _call(&CallMethod<Receiver, Method>),
          _method(std::bit_cast<MethodBits>(method))
    {
    }

    template <class F>
        requires(std::is_class_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(const Object* owner, F lambda)
        : _receiver(Detail::ToObject(owner)), _call(&CallLambda<F>), _closure(New<Closure<F>>(std::move(lambda)))
    {
    }

    /// A function, or a lambda that captures nothing, needs no owner.
    template <class F>
        requires(std::is_convertible_v<F, R (*)(Args...)> && !std::is_null_pointer_v<F>)
    Delegate(F function)
        : _call(&CallFunction),
          _method{std::bit_cast<uintptr_t>(static_cast<R (*)(Args...)>(function)), 0},
          _isUnowned(true)
    {
    }

    /// A lambda that is never skipped, for captures that are values or that outlive the delegate for certain.
    template <class F>
    static Delegate Unowned(F lambda)
    {
        Delegate result(nullptr, std::move(lambda));
        result._isUnowned = true;
        return result;
    }

    explicit operator bool() const { return _isUnowned || _receiver; }

    /// The callee may overwrite or destroy this delegate. Inlined into the loops of signals and events, whose runs
    /// otherwise pay a second call for every listener.
    [[gnu::always_inline]] R operator()(Args... args) const
    {
        if (Object* receiver = _receiver.GetObject()) [[likely]] {
            const RefBase keepReceiver(receiver);
            return _call(*this, receiver, std::forward<Args>(args)...);
        }
        if (_isUnowned) {
            return _call(*this, nullptr, std::forward<Args>(args)...);
        }
        return R();
    }

    bool operator==(const Delegate& other) const
    {
        return _receiver.Id() == other._receiver.Id() && _method == other._method && _closure == other._closure;
    }

    /// Null for a function, an unowned lambda and a dead receiver.
    Object* Receiver() const { return _receiver.GetObject(); }

private:
    using MethodBits = std::array<uintptr_t, 2>;

    template <class F>
    struct Closure final : Object
    {
        explicit Closure(F&& callable) : lambda(std::move(callable)) {}

        F lambda;
    };

    template <class Class, class Method>
    static R CallMethod(const Delegate& self, Object* receiver, Args... args)
    {
        const auto method = std::bit_cast<Method>(self._method);
        return static_cast<R>((Detail::FromObject<Class>(receiver)->*method)(std::forward<Args>(args)...));
    }

    template <class F>
    static R CallLambda(const Delegate& self, Object*, Args... args)
    {
        const RefBase closure = self._closure;
        return static_cast<R>(static_cast<Closure<F>*>(closure.GetObject())->lambda(std::forward<Args>(args)...));
    }

    static R CallFunction(const Delegate& self, Object*, Args... args)
    {
        return std::bit_cast<R (*)(Args...)>(self._method[0])(std::forward<Args>(args)...);
    }

    HandleBase _receiver;
    R (*_call)(const Delegate&, Object*, Args...) = nullptr;
    MethodBits _method = {};
    Ref<Object> _closure;
    bool _isUnowned = false;
    [[no_unique_address]] InstanceCounter<AnyDelegate> _instances;
};

using Action = Delegate<void()>;

} // namespace Base
