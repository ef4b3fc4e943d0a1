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

/// The untyped part of Delegate, which lists of delegates of any signature keep: the call is stored without its type,
/// and only Delegate<Signature> makes or follows it.
class DelegateBase
{
public:
    explicit operator bool() const { return _isUnowned || _receiver; }

    bool operator==(const DelegateBase& other) const
    {
        return _receiver.Id() == other._receiver.Id() && _method == other._method && _closure == other._closure;
    }

    /// Null for a function, an unowned lambda and a dead receiver.
    Object* Receiver() const { return _receiver.GetObject(); }

    /// The same for equal delegates, so that a list of them can be indexed.
    size_t Hash() const
    {
        constexpr size_t PRIME = 1099511628211U;
        const ObjectId id = _receiver.Id();
        size_t hash = (static_cast<size_t>(id.slot) << 32U) ^ id.generation;
        for (const uintptr_t bits : _method) {
            hash = (hash * PRIME) ^ bits;
        }
        return (hash * PRIME) ^ std::bit_cast<uintptr_t>(_closure.Get());
    }

private:
    template <class Signature>
    friend class Delegate;

    using MethodBits = std::array<uintptr_t, 2>;
    using ErasedCall = void (*)();

    DelegateBase() = default;
    DelegateBase(Object* receiver, ErasedCall call) : _receiver(receiver), _call(call) {}

    HandleBase _receiver;
    ErasedCall _call = nullptr;
    MethodBits _method = {};
    Ref<Object> _closure;
    bool _isUnowned = false;
    [[no_unique_address]] InstanceCounter<AnyDelegate> _instances;
};

/// A callback: a receiver and one of its methods, or a lambda together with the object that owns it.
///
///     signal.Bind({this, &Hud::OnHit});
///     button.clicked.Add({this, [this, index] { Select(index); }});
///
/// It does not own its receiver. It keeps it alive during a call, and once the receiver is dead it tests false and a
/// call does nothing and returns R(). Two delegates are equal when receiver and method are; one made from a lambda
/// equals only its own copies. It holds nothing beyond its DelegateBase.
template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase
{
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, Receiver*, Args...>
    Delegate(Receiver* receiver, Method method)
        : DelegateBase(Detail::ToObject(receiver), Erase(&CallMethod<Receiver, Method>))
    {
        _method = std::bit_cast<MethodBits>(method);
    }

    template <class F>
        requires(std::is_class_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(const Object* owner, F lambda) : DelegateBase(Detail::ToObject(owner), Erase(&CallLambda<F>))
    {
        _closure = New<Closure<F>>(std::move(lambda));
    }

    /// A function, or a lambda that captures nothing, needs no owner.
    template <class F>
        requires(std::is_convertible_v<F, R (*)(Args...)> && !std::is_null_pointer_v<F>)
    Delegate(F function) : DelegateBase(nullptr, Erase(&CallFunction))
    {
        _method = {std::bit_cast<uintptr_t>(static_cast<R (*)(Args...)>(function)), 0};
        _isUnowned = true;
    }

    /// A lambda that is never skipped, for captures that are values or that outlive the delegate for certain.
    template <class F>
    static Delegate Unowned(F lambda)
    {
        Delegate result(nullptr, std::move(lambda));
        result._isUnowned = true;
        return result;
    }

    /// The callee may overwrite or destroy this delegate.
    [[gnu::always_inline]] R operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

    /// Calls a delegate of this signature that a list keeps as its base. Inlined into the loops of signals and events,
    /// whose runs otherwise pay a second call for every listener.
    [[gnu::always_inline]] static R Call(const DelegateBase& self, Args... args)
    {
        const auto call = reinterpret_cast<TypedCall>(self._call);
        if (Object* receiver = self._receiver.GetObject()) [[likely]] {
            const RefBase keepReceiver(receiver);
            return call(self, receiver, std::forward<Args>(args)...);
        }
        if (self._isUnowned) {
            return call(self, nullptr, std::forward<Args>(args)...);
        }
        return R();
    }

private:
    using TypedCall = R (*)(const DelegateBase&, Object*, Args...);

    static ErasedCall Erase(TypedCall call) { return reinterpret_cast<ErasedCall>(call); }

    template <class F>
    struct Closure final : Object
    {
        explicit Closure(F&& callable) : lambda(std::move(callable)) {}

        F lambda;
    };

    template <class Class, class Method>
    static R CallMethod(const DelegateBase& self, Object* receiver, Args... args)
    {
        const auto method = std::bit_cast<Method>(self._method);
        return static_cast<R>((Detail::FromObject<Class>(receiver)->*method)(std::forward<Args>(args)...));
    }

    template <class F>
    static R CallLambda(const DelegateBase& self, Object*, Args... args)
    {
        const RefBase closure = self._closure;
        return static_cast<R>(static_cast<Closure<F>*>(closure.GetObject())->lambda(std::forward<Args>(args)...));
    }

    static R CallFunction(const DelegateBase& self, Object*, Args... args)
    {
        return std::bit_cast<R (*)(Args...)>(self._method[0])(std::forward<Args>(args)...);
    }
};

using Action = Delegate<void()>;

} // namespace Base
