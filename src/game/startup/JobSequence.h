#pragma once

#include "base/signals/Signal.h"
#include "game/data/application/JobSequenceProgress.h"
#include "game/startup/Job.h"

namespace Halberd {

/// One run of jobs. Each starts as soon as its parents have finished, so independent jobs run side by side. A parent
/// that is not in the sequence is not waited for.
class JobSequence final : public Object
{
    DECLARE_TYPE(JobSequence, Object);

public:
    JobSequence() = default;
    explicit JobSequence(const TypeList& jobTypes);

    /// A class that is added twice runs once.
    void Add(const TypeInfo& jobType);

    void Run();

    /// Abandons the run: the jobs stop where they wait, and nothing more is reported.
    void Clear();

    const TypeList& Jobs() const { return _initialJobs; }
    const std::vector<Ref<Job>>& InProgress() const { return _jobsLaunched; }
    bool Contains(const TypeInfo& jobType) const;

    /// The share of the jobs that have finished.
    float Progress() const;
    bool AreAllJobDone() const { return _jobFinished.size() == _initialJobs.size(); }
    bool AreJobDone(const TypeList& jobTypes) const;

    std::string ToString() const;

    /// When a job starts, and when it finishes.
    Signal<const JobSequenceProgress&> onProgressChanged;

    /// Never raised once a job has failed.
    Signal<> onFinished;

    /// After the failure has been logged. The jobs that wait for the failed one will not start.
    Signal<const Job&> onJobFailed;

private:
    Task<> RunJob(Ref<Job> job);
    void OnJobStarted(Job& job);
    void OnJobFinished(Job& job);
    void OnJobError(Job& job, std::string_view text);

    TypeList ParentsOf(const TypeInfo& jobType) const;
    TypeList DependantsOf(const TypeInfo& jobType) const;

    TypeList _initialJobs;
    TypeList _jobFinished;
    std::vector<Ref<Job>> _jobsLaunched;
};

} // namespace Halberd
