#pragma once

#include "base/object/Handle.h"
#include "base/tasks/Task.h"

#include <string_view>

namespace Base {

/// The moments of a frame at which routines resume.
enum class ResumePoint
{
    AFTER_UPDATE,
    END_OF_FRAME
};

/// The base of everything that a task can wait for. The scheduler asks IsOver once a frame.
class Wait
{
public:
    explicit Wait(ResumePoint point = ResumePoint::AFTER_UPDATE) : _point(point) {}
    virtual ~Wait() = default;

    virtual bool IsOver() { return true; }

    /// What is waited for, to be named when it takes too long. Empty for a wait that may rightly last.
    virtual std::string_view Subject() const { return {}; }

    ResumePoint Point() const { return _point; }

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        Suspend(*waiter.promise().routine, waiter);
    }

private:
    void Suspend(Routine& routine, std::coroutine_handle<> waiter);

    ResumePoint _point;
};

/// A running task and the tasks it awaits. A handle to it tests false once it has ended or been stopped.
class Routine final : public Object
{
public:
    Routine(const Object& owner, Task<> task);

    /// Ends the routine where it waits, and destroys its locals. From inside, it runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;
    friend class Wait;

    void Resume();

    Handle<const Object> _owner;
    std::optional<Task<>> _task;
    std::coroutine_handle<> _waiter;
    Wait* _wait = nullptr;
    int _waitFrame = 0;
    double _waitStartTime = 0;
    bool _isWaitReported = false;
    bool _isExecuting = false;
};

/// Runs the task at once, up to its first wait. It is cancelled when `owner` dies, and what it throws is logged.
/// A component uses its own StartRoutine, which also ends the routine when its object is deactivated.
Handle<Routine> StartRoutine(const Object& owner, Task<> task);

/// Does nothing when the routine is empty or over.
void StopRoutine(Handle<Routine> routine);

void StopRoutinesOf(const Object& owner);

} // namespace Base
