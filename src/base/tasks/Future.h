#pragma once

#include "base/log/Console.h"
#include "base/object/ScopeExit.h"
#include "base/tasks/Waits.h"

#include <variant>

namespace Base {

/// A result that arrives later, shared by all copies. One side settles it, once; any number of tasks may await it, and
/// go on in the frame after. A failure that nobody looks at is logged. Main thread only.
template <class T = void>
class Future
{
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    /// `subject` is named in the log when the result takes too long.
    explicit Future(std::string subject = {}) : _state(New<State>()) { _state->subject = std::move(subject); }

    bool IsDone() const { return _state->value || _state->failure; }
    bool HasSucceeded() const { return _state->value.has_value(); }
    bool IsCancelled() const { return _state->isCancelled; }

    void Resolve(Value value = {}) const
    {
        if (!IsDone()) {
            _state->value.emplace(std::move(value));
        }
    }

    void Fail(std::exception_ptr failure) const
    {
        if (!IsDone()) {
            _state->failure = std::move(failure);
        }
    }

    void Cancel() const
    {
        if (!IsDone()) {
            _state->isCancelled = true;
            Fail(std::make_exception_ptr(CancelledError("The operation was cancelled")));
        }
    }

    /// The value, or throws what the work failed with.
    T Result() const
    {
        if (!IsDone()) {
            throw InvalidOperationError("The result has not arrived yet");
        }
        _state->isObserved = true;
        if (_state->failure) {
            std::rethrow_exception(_state->failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return *_state->value;
        }
    }

    auto operator co_await() const { return Awaiter(*this); }

private:
    struct State final : Object
    {
        ~State() override
        {
            if (failure && !isObserved && !isCancelled) {
                Console::Guard("a task that nobody awaited", [this] { std::rethrow_exception(failure); });
            }
        }

        std::optional<Value> value;
        std::exception_ptr failure;
        std::string subject;
        bool isCancelled = false;
        bool isObserved = false;
    };

    struct Awaiter final : Wait
    {
        explicit Awaiter(const Future& awaited) : future(awaited) {}

        bool await_ready() const { return future.IsDone(); }
        T await_resume() const { return future.Result(); }
        bool IsOver() override { return future.IsDone(); }
        std::string_view Subject() const override { return future._state->subject; }

        Future future;
    };

    Ref<State> _state;
};

namespace Detail {

template <class T>
Task<> Settle(Task<T> task, Future<T> future)
{
    const ScopeExit cancelIfStopped([&] { future.Cancel(); });
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            future.Resolve();
        } else {
            future.Resolve(co_await task);
        }
    } catch (const CancelledError&) {
        future.Cancel();
    } catch (const std::exception&) {
        future.Fail(std::current_exception());
    }
}

} // namespace Detail

/// Starts the task like StartRoutine, for callers that want its outcome later. It is cancelled when `owner` dies.
template <class T>
Future<T> StartTask(const Object& owner, Task<T> task)
{
    Future<T> future;
    if (owner.IsExpired()) {
        future.Cancel();
    }
    StartRoutine(owner, Detail::Settle(std::move(task), future));
    return future;
}

} // namespace Base
