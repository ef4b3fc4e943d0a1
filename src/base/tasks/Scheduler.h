#pragma once

#include "base/tasks/Routine.h"

#include <limits>
#include <string>
#include <vector>

namespace Base {

/// Resumes the routines of the main thread, in the order in which they were started. The frame loop drives it.
class Scheduler
{
public:
    /// Real seconds after which a wait with a subject is reported.
    static constexpr double LONG_WAIT = 30;

    ~Scheduler();

    Handle<Routine> Start(const Object& owner, Task<> task);
    void StopAllOf(const Object& owner);
    void StopAll();

    void BeginFrame(double realTime);
    void Resume(ResumePoint point);

    int Frame() const { return _frame; }
    double RealTime() const { return _realTime; }
    int RoutineCount() const;

    /// One line for each routine that waits for something it can name, and has waited for it since `startedBy` or
    /// earlier, in real seconds.
    std::vector<std::string> PendingWaits(double startedBy = std::numeric_limits<double>::infinity()) const;

    /// Makes background work take exactly one frame, so that a seeded run repeats.
    bool isLockStep = true;

private:
    bool IsDue(const Routine& routine, ResumePoint point) const;
    void ReportLongWait(Routine& routine) const;
    static std::string DescribeWait(const Routine& routine);

    std::vector<Ref<Routine>> _routines;
    int _frame = 0;
    double _realTime = 0;
};

} // namespace Base
