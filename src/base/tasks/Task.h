/*
 * A lazy coroutine whose awaits form a chain: awaiting a task links its promise to the awaiting
 * one and jumps into it, and its end jumps back, where the result is taken or the failure
 * rethrown. The Task object owns the coroutine frame. The routine pointer is handed down the same
 * links, so that a Wait at any depth finds the routine it has to suspend.
 */
#pragma once

#include "base/Error.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Base {

class Routine;

namespace Detail {

struct TaskPromiseBase
{
    struct ReturnToCaller : std::suspend_always
    {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept
        {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    // The frame stays suspended at its end instead of freeing itself, since await_resume still
    // reads the result or failure from its promise.
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    void RethrowFailure() const
    {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    Routine* routine = nullptr;
    // A task that no other awaits keeps this no-op handle, so that its end returns control to
    // whoever resumed it.
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct TaskPromise : TaskPromiseBase
{
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase
{
    void return_void() {}
    void TakeResult() {}
};

} // namespace Detail

/// A coroutine that waits across frames. It does nothing until it is awaited by another task or given to StartRoutine.
///
/// Take parameters by value, and never write one as a lambda with captures: both would be gone after the first wait.
template <class T = void>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::TaskPromise<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

    Task& operator=(Task other) noexcept
    {
        std::swap(_frame, other._frame);
        return *this;
    }

    ~Task()
    {
        if (_frame) {
            // Destroying a suspended frame destroys its locals, and with them a Task it is
            // awaiting, so the chain below goes too.
            _frame.destroy();
        }
    }

    bool await_ready() const
    {
        if (!_frame || _frame.done()) {
            throw InvalidOperationError("A task can be awaited only once");
        }
        return false;
    }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        _frame.promise().routine = caller.promise().routine;
        _frame.promise().caller = caller;
        return _frame;
    }

    T await_resume()
    {
        // Comes before the result is taken, as a failed task may have left none and TakeResult
        // would read an empty optional.
        _frame.promise().RethrowFailure();
        return _frame.promise().TakeResult();
    }

private:
    friend class Routine;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

} // namespace Base
