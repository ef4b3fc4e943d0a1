#pragma once

#include "framework/core/GameAccessor.h"
#include "framework/core/TypeList.h"

namespace Halberd {

class JobSequence;

enum class JobState
{
    IDLE,
    RUNNING,
    SUCCESS,
    ERROR
};

/// Marks a job with those that must finish before it starts. A class's own mark replaces its base's.
struct DependsOn
{
    template <class... Jobs>
    static DependsOn Of()
    {
        return {TypesOf<Jobs...>()};
    }

    TypeList parentJobs;
};

/// One unit of start-up work. Its Describe says when and where it runs, and GameInitService's table lists it:
///
///     type.Mark(DependsOn::Of<WaitForTesselJob, InitObbJob>());
///     type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
///
/// Every step runs on the main thread, and whatever one throws fails the job. A job is created with its sequence, which
/// is before Tessel is ready: take Tessel's models in PrepareData.
class Job : public VantorBase
{
    DECLARE_TYPE(Job, VantorBase);

public:
    JobState State() const { return _state; }

protected:
    /// Asked once a frame, and only after the parents have finished.
    virtual bool OnCustomJobCanBeRunnable() { return true; }

    virtual void PrepareData() {}

    /// Heavy work on copies goes through RunInBackground.
    virtual Task<> Run() { co_return; }

    virtual void FinalizeData() {}

    const JobSequence& Sequence() const;

private:
    friend class JobSequence;

    Handle<JobSequence> _sequence;
    JobState _state = JobState::IDLE;
};

} // namespace Halberd
