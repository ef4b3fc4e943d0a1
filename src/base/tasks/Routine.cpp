/*
 * Drives a coroutine task on behalf of an owner. Suspend records what the routine waits for, and
 * Resume continues the suspended coroutine once that wait is over. An expired, failed or finished
 * routine ends in Stop, which destroys the task.
 */
#include "base/tasks/Routine.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"

namespace Base {

void Wait::Suspend(Routine& routine, std::coroutine_handle<> waiter)
{
    const Scheduler& scheduler = Global<Scheduler>();
    routine._wait = this;
    routine._waiter = waiter;
    routine._waitFrame = scheduler.Frame();
    routine._waitStartTime = scheduler.RealTime();
    routine._isWaitReported = false;
}

Routine::Routine(const Object& owner, Task<> task) : _owner(&owner), _task(std::move(task))
{
    if (!_task->_frame) {
        throw ArgumentError("The task has been started already");
    }
    _task->_frame.promise().routine = this;
    _waiter = _task->_frame;
}

void Routine::Stop()
{
    Expire();
    // A frame cannot be destroyed while it executes, so Resume calls Stop again once the coroutine
    // has returned control.
    if (_isExecuting) {
        return;
    }
    _wait = nullptr;

    // The destructors of the task's locals may stop this routine again.
    const std::optional<Task<>> task = std::exchange(_task, std::nullopt);
}

void Routine::Resume()
{
    // Held to the end, so the owner's name can still be logged if the task drops the other
    // references.
    const Ref<const Object> owner = _owner.Lock();
    if (!owner) {
        Stop();
        return;
    }

    _isExecuting = true;
    try {
        if (!_wait || _wait->IsOver()) {
            // Cleared before resuming, as the coroutine may set its next wait through Suspend.
            _wait = nullptr;
            if (!IsExpired()) {
                _waiter.resume();
            }
        }
        // The task still exists even if it stopped its own routine, because Stop leaves it alone
        // while _isExecuting is set.
        _task->_frame.promise().RethrowFailure();
    } catch (const CancelledError&) {
        Expire();
    } catch (const std::exception& exception) {
        Console::Exception(exception, "a routine of " + owner->TypeName());
        Expire();
    }
    _isExecuting = false;

    if (IsExpired() || _task->_frame.done()) {
        Stop();
    }
}

Handle<Routine> StartRoutine(const Object& owner, Task<> task)
{
    return Global<Scheduler>().Start(owner, std::move(task));
}

void StopRoutine(Handle<Routine> routine)
{
    if (routine) {
        routine->Stop();
    }
}

void StopRoutinesOf(const Object& owner)
{
    if (Scheduler* scheduler = FindGlobal<Scheduler>()) {
        scheduler->StopAllOf(owner);
    }
}

} // namespace Base
