#pragma once

#include "base/object/Delegate.h"
#include "base/object/ScopeExit.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Base {

/// The untyped part of Signal: the listeners, kept as DelegateBase, and everything but the call itself, compiled once
/// for every signature.
class SignalBase
{
public:
    /// Unbinds every listener of one receiver, its lambdas included.
    void UnbindAll(const Object* receiver);

    /// The listeners whose receivers are alive. Does not see the binds and unbinds that wait for the end of a run.
    int ListenerCount() const;

    /// Calls no further listener in the current run. Does nothing outside a run.
    void StopExecution();

    /// Unbinds every listener at once. The signal stays usable.
    void Dispose();

    /// The lines that LogSignal has logged for this signal.
    std::string Print() const { return _state ? _state->log : std::string(); }

protected:
    // Signal gives these their types, so that only a listener of its own signature is bound.
    void Bind(DelegateBase callback);
    void Unbind(const DelegateBase& callback);
    void SetBound(const DelegateBase& callback, bool isBound);
    bool HasCallback(const DelegateBase& callback) const;

    SignalBase() = default;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&& other) noexcept;
    ~SignalBase();

    using Listeners = std::vector<DelegateBase>;

    /// Apart from the signal, so that a run can outlive it and a signal that nobody binds costs one pointer.
    struct State final : Object
    {
        Listeners::iterator Find(const DelegateBase& callback);
        /// Whether a listener equal to this one is bound: a signal of thousands of listeners finds that a new one is
        /// not among them without going over them.
        bool Holds(const DelegateBase& callback);
        void Add(DelegateBase callback);
        void Remove(const DelegateBase& callback);
        void Uncount(const DelegateBase& callback);

        void EndRun()
        {
            isRunning = false;
            isStopped = false;
            if (hasWorkAtEnd) [[unlikely]] {
                EndChangedRun();
            }
        }

        /// Kept out of the runs, which are inlined into their callers.
        void EndChangedRun();
        void ApplyPending();

        Listeners callbacks;
        /// How many of the callbacks have each hash.
        std::unordered_map<size_t, int> hashCounts;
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

    Ref<State> _state;

private:
    friend struct LogSignal;

    /// Ends a run in progress, which keeps the state until it returns without paying for a reference of its own.
    void Release();

    State& EnsureState();
};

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
class Signal : public SignalBase
{
public:
    using Listener = Delegate<void(Args...)>;

    /// Declared, so that a signal is no aggregate, which `{}` would build through the protected base.
    Signal() = default;

    /// Ignores a listener that is already bound, except during a run.
    void Bind(Listener callback) { SignalBase::Bind(std::move(callback)); }

    void Unbind(const Listener& callback) { SignalBase::Unbind(callback); }

    /// Binds or unbinds so that the listener is never listed twice, and of several calls during a run the last counts.
    void SetBound(const Listener& callback, bool isBound) { SignalBase::SetBound(callback, isBound); }

    /// Does not see the binds and unbinds that wait for the end of a run.
    bool HasCallback(const Listener& callback) const { return SignalBase::HasCallback(callback); }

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
        const DelegateBase* callback = state.callbacks.data();
        const DelegateBase* const last = callback + state.callbacks.size() - 1;
        while (true) {
            Listener::Call(*callback, values...);
            if (callback == last || state.runId != run) {
                break;
            }
            ++callback;
        }
    }
};

/// Notes that a developer pins to a signal while tracing it. They live as long as the signal.
struct LogSignal
{
    static void Log(std::string_view message, SignalBase& signal)
    {
        signal.EnsureState().log.append(message).push_back('\n');
    }
};

} // namespace Base
