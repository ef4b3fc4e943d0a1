/*
 * Keeps a signal's listeners in a state object allocated on first need, and lets listeners bind,
 * unbind or destroy the signal while Execute walks the list. During a run, changes queue in toAdd
 * and toRemove until EndRun has them applied; outside a run they act at once. Whatever must cut a
 * walk short raises runId, which Execute compares between listeners.
 */
#include "base/signals/Signal.h"

#include <algorithm>

namespace Base {

SignalBase& SignalBase::operator=(SignalBase&& other) noexcept
{
    if (this != &other) {
        Release();
        _state = std::move(other._state);
    }
    return *this;
}

SignalBase::~SignalBase()
{
    Dispose();
    Release();
}

void SignalBase::Bind(DelegateBase callback)
{
    State& state = EnsureState();
    if (state.isRunning) {
        state.toAdd.push_back(std::move(callback));
        state.hasWorkAtEnd = true;
    } else if (!HasCallback(callback)) {
        state.Add(std::move(callback));
    }
}

void SignalBase::Unbind(const DelegateBase& callback)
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

void SignalBase::SetBound(const DelegateBase& callback, bool isBound)
{
    const bool isRunning = _state && _state->isRunning;
    if (isRunning) {
        // Queued binds of the listener go first, so the last call decides: for an unbound one,
        // true, false, true during a run leaves a single entry in toAdd.
        std::erase(_state->toAdd, callback);
    }
    if (!isBound) {
        Unbind(callback);
    } else if (!HasCallback(callback) || (isRunning && std::ranges::count(_state->toRemove, callback) > 0)) {
        // A bound listener whose removal is queued is bound anew, because ApplyPending removes
        // before it adds. It then comes last in the order.
        Bind(callback);
    }
}

void SignalBase::UnbindAll(const Object* receiver)
{
    // The conditional yields a copy, as its other arm is a temporary, so Unbind may erase from the
    // real list during the loop.
    for (const DelegateBase& callback : _state ? _state->callbacks : Listeners()) {
        if (callback.Receiver() == receiver) {
            Unbind(callback);
        }
    }
}

bool SignalBase::HasCallback(const DelegateBase& callback) const
{
    return _state && _state->Holds(callback);
}

int SignalBase::ListenerCount() const
{
    if (!_state) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(_state->callbacks, [](const DelegateBase& bound) { return !!bound; }));
}

void SignalBase::StopExecution()
{
    if (_state && _state->isRunning) {
        // The new runId ends the walk; isStopped keeps an Execute nested in the current listener
        // from calling any.
        _state->isStopped = true;
        ++_state->runId;
    }
}

void SignalBase::Dispose()
{
    if (!_state || _state->callbacks.empty()) {
        return;
    }
    ++_state->runId;

    // The list keeps its memory for the next binds, and is whole whenever a lambda's captures are released.
    const Ref<State> keep = _state;
    // From here on only keep is used: a released capture may own the signal and take _state with
    // it.
    keep->hashCounts.clear();
    while (!keep->callbacks.empty()) {
        const DelegateBase dropped = std::move(keep->callbacks.back());
        keep->callbacks.pop_back();
    }
}

void SignalBase::Release()
{
    if (_state && _state->isRunning) {
        ++_state->runId;
        _state->hasWorkAtEnd = true;
        // The state now owns itself, since Execute holds a mere reference to it; EndChangedRun
        // breaks the cycle.
        _state->orphan = std::move(_state);
    }
    _state.Reset();
}

SignalBase::State& SignalBase::EnsureState()
{
    if (!_state) {
        _state = New<State>();
    }
    return *_state;
}

SignalBase::Listeners::iterator SignalBase::State::Find(const DelegateBase& callback)
{
    return std::find(callbacks.begin(), callbacks.end(), callback);
}

bool SignalBase::State::Holds(const DelegateBase& callback)
{
    return hashCounts.contains(callback.Hash()) && Find(callback) != callbacks.end();
}

void SignalBase::State::Add(DelegateBase callback)
{
    // Listeners with dead receivers are swept out only when the push would reallocate: with 8 of 8
    // places taken and 3 dead, 5 remain and the memory is reused.
    if (callbacks.size() == callbacks.capacity()) {
        std::erase_if(callbacks, [this](const DelegateBase& bound) {
            if (bound) {
                return false;
            }
            Uncount(bound);
            return true;
        });
    }
    ++hashCounts[callback.Hash()];
    callbacks.push_back(std::move(callback));
}

void SignalBase::State::Uncount(const DelegateBase& callback)
{
    const auto counted = hashCounts.find(callback.Hash());
    // The hash may be missing when a capture released by Dispose unbinds another listener, as the
    // counts are cleared before the list.
    if (counted != hashCounts.end() && --counted->second == 0) {
        hashCounts.erase(counted);
    }
}

void SignalBase::State::Remove(const DelegateBase& callback)
{
    if (const auto found = Find(callback); found != callbacks.end()) {
        // Counted out before the move, which may change the entry's hash.
        Uncount(*found);
        // What a lambda captured is released only once the list is whole again.
        const DelegateBase removed = std::move(*found);
        callbacks.erase(found);
    }
}

void SignalBase::State::EndChangedRun()
{
    ApplyPending();
    hasWorkAtEnd = false;
    if (orphan) {
        // The signal went during the run: this is the last owner, and nothing touches the state after it.
        const Ref<State> last = std::move(orphan);
    }
}

void SignalBase::State::ApplyPending()
{
    for (const DelegateBase& callback : toRemove) {
        Remove(callback);
    }
    for (DelegateBase& callback : toAdd) {
        Add(std::move(callback));
    }
    toAdd.clear();
    toRemove.clear();
}

} // namespace Base
