#pragma once

#include "base/object/Event.h"

namespace Base {

/// A value that tells its listeners when it changes. Listening does not report the current value.
template <class T>
class Observable
{
public:
    using Listener = Delegate<void(const T&)>;

    explicit Observable(T value = T()) : _value(std::move(value)) {}

    const T& Get() const { return _value; }
    operator const T&() const { return _value; }

    /// An absent value equals nothing, so replacing it always notifies.
    void Set(T value)
    {
        if (!IsAbsent() && _value == value) {
            return;
        }
        _value = value;
        _callback.Raise(value);
    }

    void Listen(Listener listener) { _callback.Add(std::move(listener)); }
    void Remove(const Listener& listener) { _callback.Remove(listener); }

    /// Drops the value and every listener, and tells nobody.
    void Clear()
    {
        _value = T();
        _callback.Clear();
    }

    bool operator==(const Observable& other) const { return _value == other._value; }

private:
    bool IsAbsent() const
    {
        constexpr bool isOptional = requires(T value) { value.has_value(); };
        constexpr bool isReference = std::is_base_of_v<RefBase, T> || std::is_base_of_v<HandleBase, T>;
        if constexpr (isOptional || isReference || std::is_pointer_v<T>) {
            return !_value;
        } else {
            return false;
        }
    }

    T _value;
    Event<const T&> _callback;
};

} // namespace Base
