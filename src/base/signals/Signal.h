#pragma once

#include "base/object/Delegate.h"
#include "base/object/ScopeExit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Base {

/// The observer of the whole game: its owner executes it, and the listeners are called in the order of binding.
///
///     Signal<> died;
///     Signal<Agent&, float> damaged;
///     damaged.Bind({this, &Hud::OnDamaged});
///
/// Binds and unbinds made during a run wait for its end, unbinds first. So a listener unbound during a run is still
/// called in it, unless its receiver has died. Executing, disposing or destroying the signal from a listener ends the
/// run that called that listener.
template <class... Args>
class Signal
{
public:
    using Listener = Delegate<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) = default;
    ~Signal()
    {
        Dispose();
        Release();
    }

    Signal& operator=(Signal&& other) noexcept
    {
        if (this != &other) {
            Release();
            _state = std::move(other._state);
        }
        return *this;
    }

    /// Ignores a listener that is already bound, except during a run.
    void Bind(Listener callback)
    {
        State& state = EnsureState();
        if (state.isRunning) {
            state.toAdd.push_back(std::move(callback));
            state.hasWorkAtEnd = true;
        } else if (!HasCallback(callback)) {
            state.Add(std::move(callback));
        }
    }

    void Unbind(const Listener& callback)
    {
        if (!_state) {
            return;
        }
        if (_state->isRunning) {
            _state->toRemove.push_back(callback);
            _state->hasWorkAtEnd = true;
        } else {
            _state->Remove(callback);
        }
    }

    /// Binds or unbinds so that the listener is never listed twice, and of several calls during a run the last counts.
    void SetBound(const Listener& callback, bool isBound)
    {
        const bool isRunning = _state && _state->isRunning;
        if (isRunning) {
            std::erase(_state->toAdd, callback);
        }
        if (!isBound) {
            Unbind(callback);
        } else if (!HasCallback(callback) || (isRunning && std::ranges::count(_state->toRemove, callback) > 0)) {
            Bind(callback);
        }
    }

    /// Unbinds every listener of one receiver, its lambdas included.
    void UnbindAll(const Object* receiver)
    {
        for (const Listener& callback : _state ? _state->callbacks : Listeners()) {
            if (callback.Receiver() == receiver) {
                Unbind(callback);
            }
        }
    }

    /// Does not see the binds and unbinds that wait for the end of a run.
    bool HasCallback(const Listener& callback) const
    {
        return _state && _state->Find(callback) != _state->callbacks.end();
    }

    /// The listeners whose receivers are alive. Does not see the binds and unbinds that wait for the end of a run.
    int ListenerCount() const
    {
        if (!_state) {
            return 0;
        }
        return static_cast<int>(
            std::ranges::count_if(_state->callbacks, [](const Listener& bound) { return !!bound; }));
    }

    /// Allocates nothing. An exception from a listener ends the run and passes on. Inlined into its caller, which a
    /// loop over plain functions is too: a run's own call and saved registers cost as much as one listener.
    [[gnu::always_inline]] void Execute(Args... values)
    {
        if (!_state) {
            return;
        }
        State& state = *_state;
        const uint32_t run = ++state.runId;
        state.isRunning = true;
        const ScopeExit finish([&state] { state.EndRun(); });
        if (state.isStopped) {
            return;
        }

        if (state.callbacks.empty()) {
            return;
        }
        // Whatever can change the list during a run also changes the run's id. The last listener needs no test, as
        // the walk ends there anyway: its place is only compared, never followed, once the list may have moved.
        const Listener* callback = state.callbacks.data();
        const Listener* const last = callback + state.callbacks.size() - 1;
        while (true) {
            (*callback)(values...);
            if (callback == last || state.runId != run) {
                break;
            }
            ++callback;
        }
    }

    /// Calls no further listener in the current run. Does nothing outside a run.
    void StopExecution()
    {
        if (_state && _state->isRunning) {
            _state->isStopped = true;
            ++_state->runId;
        }
    }

    /// Unbinds every listener at once. The signal stays usable.
    void Dispose()
    {
        if (!_state || _state->callbacks.empty()) {
            return;
        }
        ++_state->runId;

        // The list keeps its memory for the next binds, and is whole whenever a lambda's captures are released.
        const Ref<State> keep = _state;
        while (!keep->callbacks.empty()) {
            const Listener dropped = std::move(keep->callbacks.back());
            keep->callbacks.pop_back();
        }
    }

    /// The lines that LogSignal has logged for this signal.
    std::string Print() const { return _state ? _state->log : std::string(); }

private:
    friend struct LogSignal;

    using Listeners = std::vector<Listener>;

    /// Apart from the signal, so that a run can outlive it and a signal that nobody binds costs one pointer.
    struct State final : Object
    {
        auto Find(const Listener& callback) { return std::find(callbacks.begin(), callbacks.end(), callback); }

        void Add(Listener callback)
        {
            if (callbacks.size() == callbacks.capacity()) {
                std::erase_if(callbacks, [](const Listener& bound) { return !bound; });
            }
            callbacks.push_back(std::move(callback));
        }

        void Remove(const Listener& callback)
        {
            if (const auto found = Find(callback); found != callbacks.end()) {
                // What a lambda captured is released only once the list is whole again.
                const Listener removed = std::move(*found);
                callbacks.erase(found);
            }
        }

        void EndRun()
        {
            isRunning = false;
            isStopped = false;
            if (hasWorkAtEnd) [[unlikely]] {
                EndChangedRun();
            }
        }

        /// Kept out of the runs, which are inlined into their callers.
        [[gnu::noinline]] void EndChangedRun()
        {
            ApplyPending();
            hasWorkAtEnd = false;
            if (orphan) {
                // The signal went during the run: this is the last owner, and nothing touches the state after it.
                const Ref<State> last = std::move(orphan);
            }
        }

        void ApplyPending()
        {
            for (const Listener& callback : toRemove) {
                Remove(callback);
            }
            for (Listener& callback : toAdd) {
                Add(std::move(callback));
            }
            toAdd.clear();
            toRemove.clear();
        }

        Listeners callbacks;
        Listeners toAdd;
        Listeners toRemove;
        uint32_t runId = 0;
        bool isRunning = false;
        bool isStopped = false;

        /// Binds or unbinds wait, or the signal went: one test tells a run that its end has more to do.
        bool hasWorkAtEnd = false;
        std::string log;

        /// Holds the state while a run outlives its signal.
        Ref<State> orphan;
    };

    /// Ends a run in progress, which keeps the state until it returns without paying for a reference of its own.
    void Release()
    {
        if (_state && _state->isRunning) {
            ++_state->runId;
            _state->hasWorkAtEnd = true;
            _state->orphan = std::move(_state);
        }
        _state.Reset();
    }

    State& EnsureState()
    {
        if (!_state) {
            _state = New<State>();
        }
        return *_state;
    }

    Ref<State> _state;
};

/// Notes that a developer pins to a signal while tracing it. They live as long as the signal.
struct LogSignal
{
    template <class... Args>
    static void Log(std::string_view message, Signal<Args...>& signal)
    {
        signal.EnsureState().log.append(message).push_back('\n');
    }
};

} // namespace Base
