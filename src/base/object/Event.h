#pragma once

#include "base/object/Delegate.h"

#include <vector>

namespace Base {

/// A plain list of listeners. Raise calls those that were listed when it began, in order; a listener may be listed
/// twice. A listener may add, remove, raise again or destroy the event. Raising allocates nothing.
template <class... Args>
class Event
{
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener)
    {
        std::vector<Listener>& listeners = Edit();
        if (listeners.size() == listeners.capacity()) {
            std::erase_if(listeners, [](const Listener& listed) { return !listed; });
        }
        listeners.push_back(std::move(listener));
    }

    /// Removes the last listener that equals this one, if any.
    void Remove(const Listener& listener)
    {
        for (size_t index = _list ? _list->listeners.size() : 0; index-- > 0;) {
            if (_list->listeners[index] == listener) {
                std::vector<Listener>& listeners = Edit();
                listeners.erase(listeners.begin() + index);
                return;
            }
        }
    }

    /// Removes every listener of one receiver, its lambdas included.
    void RemoveAll(const Object* receiver)
    {
        std::erase_if(Edit(), [receiver](const Listener& listed) { return listed.Receiver() == receiver; });
    }

    void Clear() { _list.Reset(); }

    /// The listeners whose receivers are alive.
    int ListenerCount() const
    {
        int count = 0;
        for (size_t index = 0; _list && index < _list->listeners.size(); ++index) {
            count += _list->listeners[index] ? 1 : 0;
        }
        return count;
    }

    /// An exception from a listener skips the rest and passes on.
    void Raise(Args... args) const
    {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

    /// Hands each listener to `visit`, for callers that wrap every call.
    template <class F>
    void ForEach(F visit) const
    {
        if (const Ref<List> snapshot = _list) {
            for (const Listener& listener : snapshot->listeners) {
                visit(listener);
            }
        }
    }

private:
    struct List final : Object
    {
        std::vector<Listener> listeners;
    };

    /// The list is copied only when a raise in progress, or a copy of the event, still shares it.
    std::vector<Listener>& Edit()
    {
        if (_list.OwnerCount() != 1) {
            _list = _list ? New<List>(*_list) : New<List>();
        }
        return _list->listeners;
    }

    Ref<List> _list;
};

} // namespace Base
