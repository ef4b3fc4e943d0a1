/*
 * Keeps the started routines in one list and resumes those whose wait is due. BeginFrame opens a
 * frame: it advances the frame number and time that later passes compare with, and drops expired
 * routines. Resume then walks the list for the resume point it is given. A running routine may
 * start or stop others, so the loops go by index, and entries leave the list in BeginFrame alone.
 */
#include "base/tasks/Scheduler.h"

#include "base/log/Console.h"

#include <algorithm>
#include <fmt/format.h>

namespace Base {

Scheduler::~Scheduler()
{
    StopAll();
}

Handle<Routine> Scheduler::Start(const Object& owner, Task<> task)
{
    const Ref<Routine> routine = New<Routine>(owner, std::move(task));
    // Joins the list before it runs, so that a routine it starts in turn comes after it.
    _routines.push_back(routine);
    routine->Resume();
    return routine;
}

void Scheduler::StopAllOf(const Object& owner)
{
    for (size_t index = 0, count = _routines.size(); index < count; ++index) {
        if (_routines[index]->_owner == &owner) {
            _routines[index]->Stop();
        }
    }
}

void Scheduler::StopAll()
{
    // The size is read anew each time, so a routine started while another is torn down is stopped
    // too.
    for (size_t index = 0; index < _routines.size(); ++index) {
        _routines[index]->Stop();
    }
}

void Scheduler::BeginFrame(double realTime)
{
    ++_frame;
    _realTime = realTime;
    std::erase_if(_routines, [](const Ref<Routine>& routine) { return routine->IsExpired(); });
}

void Scheduler::Resume(ResumePoint point)
{
    // The count is taken beforehand: a routine started during this pass has already run to its
    // first wait, and is left for a later pass.
    for (size_t index = 0, count = _routines.size(); index < count; ++index) {
        Routine& routine = *_routines[index];
        if (!routine._owner) {
            routine.Stop();
        } else if (IsDue(routine, point)) {
            routine.Resume();
            ReportLongWait(routine);
        }
    }
}

int Scheduler::RoutineCount() const
{
    const auto isRunning = [](const Ref<Routine>& routine) { return !routine->IsExpired() && routine->_owner; };
    return static_cast<int>(std::ranges::count_if(_routines, isRunning));
}

std::vector<std::string> Scheduler::PendingWaits(double startedBy) const
{
    std::vector<std::string> waits;
    for (const Ref<Routine>& routine : _routines) {
        if (routine->_waitStartTime > startedBy) {
            continue;
        }
        if (std::string wait = DescribeWait(*routine); !wait.empty()) {
            waits.push_back(std::move(wait));
        }
    }
    return waits;
}

bool Scheduler::IsDue(const Routine& routine, ResumePoint point) const
{
    if (!routine._wait || routine._wait->Point() != point) {
        return false;
    }
    // With a _waitFrame of 5, an AFTER_UPDATE wait is not due until frame 6, while an END_OF_FRAME
    // wait may be due within frame 5 itself.
    return point == ResumePoint::END_OF_FRAME || routine._waitFrame != _frame;
}

void Scheduler::ReportLongWait(Routine& routine) const
{
    if (routine._isWaitReported || _realTime - routine._waitStartTime < LONG_WAIT) {
        return;
    }
    // Set even when there turns out to be nothing to name, so that the description is not built
    // again every frame.
    routine._isWaitReported = true;
    if (const std::string wait = DescribeWait(routine); !wait.empty()) {
        Console::Warning(fmt::format("After {} seconds, {}", LONG_WAIT, wait));
    }
}

std::string Scheduler::DescribeWait(const Routine& routine)
{
    if (!routine._owner || !routine._wait || routine._wait->Subject().empty()) {
        return {};
    }
    return fmt::format("{} still waits for {}", routine._owner->TypeName(), routine._wait->Subject());
}

} // namespace Base
