/*
 * Runs a set of jobs with one routine per job and no central scheduler: a routine waits until its
 * parents' types are in _jobFinished, then takes its job through the steps. The three lists are
 * the shared state, and a routine that finds its type gone from _initialJobs concludes that Clear
 * has ended the run. An exception from a step goes to OnJobError, and the jobs that depend on the
 * failed one keep waiting.
 */
#include "game/startup/JobSequence.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/tasks/Waits.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace Halberd {

JobSequence::JobSequence(const TypeList& jobTypes)
{
    for (const TypeInfo* jobType : jobTypes) {
        Add(*jobType);
    }
}

void JobSequence::Add(const TypeInfo& jobType)
{
    if (!Contains(jobType)) {
        _initialJobs.push_back(&jobType);
    }
}

void JobSequence::Run()
{
    // A job added after this loop counts in Progress but gets no routine, so the sequence could
    // never finish. An empty sequence starts nothing and does not raise onFinished.
    for (const TypeInfo* jobType : _initialJobs) {
        const Ref<Job> job = jobType->Create<Job>();
        job->_sequence = this;
        StartRoutine(*this, RunJob(job));
    }
}

void JobSequence::Clear()
{
    // The signals go first, so nothing below can reach a listener. The lists are emptied because a
    // step or listener that calls Clear is itself still running: back in RunJob, Contains is false
    // for its job and the later reports are skipped.
    onProgressChanged.Dispose();
    onFinished.Dispose();
    onJobFailed.Dispose();
    for (const Ref<Job>& job : _jobsLaunched) {
        job->_state = JobState::IDLE;
    }
    _initialJobs.clear();
    _jobsLaunched.clear();
    _jobFinished.clear();
    StopRoutinesOf(*this);
}

bool JobSequence::Contains(const TypeInfo& jobType) const
{
    return Base::Contains(_initialJobs, &jobType);
}

float JobSequence::Progress() const
{
    // With 3 of 4 jobs finished this is 0.75; an empty sequence gives 0 instead of dividing by
    // zero.
    return _initialJobs.empty() ? 0 : static_cast<float>(_jobFinished.size()) / static_cast<float>(_initialJobs.size());
}

bool JobSequence::AreJobDone(const TypeList& jobTypes) const
{
    return std::ranges::all_of(jobTypes, [this](const TypeInfo* type) { return Base::Contains(_jobFinished, type); });
}

std::string JobSequence::ToString() const
{
    std::string text = fmt::format("In progress : {} jobs | ({}/{})\n", _jobsLaunched.size(), _jobFinished.size(),
                                   _initialJobs.size());
    for (const Ref<Job>& job : _jobsLaunched) {
        text += job->GetType().Name() + "\n";
    }
    return text;
}

Task<> JobSequence::RunJob(Ref<Job> job)
{
    const TypeInfo& type = job->GetType();
    const TypeList parents = ParentsOf(type);

    // The run begins while the launch state is being entered, which is no time for a job to ask for another.
    co_await NextFrame();
    co_await WaitUntil([&] { return AreJobDone(parents); });

    // A step or listener may release the last outside reference to the sequence; this one keeps
    // the members valid until the routine returns.
    const Ref<JobSequence> keepAlive = this;
    try {
        while (!job->OnCustomJobCanBeRunnable()) {
            co_await NextFrame();
        }
        job->PrepareData();
        OnJobStarted(*job);

        // A step or a listener may have cleared the sequence.
        if (!Contains(type)) {
            co_return;
        }
        co_await job->Run();
        job->FinalizeData();
        OnJobFinished(*job);
    } catch (const std::exception& exception) {
        OnJobError(*job, exception.what());
    }
}

void JobSequence::OnJobStarted(Job& job)
{
    if (!Contains(job.GetType())) {
        return;
    }
    job._state = JobState::RUNNING;
    _jobsLaunched.emplace_back(&job);
    onProgressChanged.Execute({this, Progress(), &job});
}

void JobSequence::OnJobFinished(Job& job)
{
    if (!Contains(job.GetType())) {
        return;
    }
    job._state = JobState::SUCCESS;
    std::erase(_jobsLaunched, Ref<Job>(&job));
    // Recorded before the signal, so that the progress sent counts this job: the second of 4 to
    // finish reports 0.5.
    _jobFinished.push_back(&job.GetType());
    onProgressChanged.Execute({this, Progress(), &job});
    if (AreAllJobDone()) {
        onFinished.Execute();
    }
}

void JobSequence::OnJobError(Job& job, std::string_view text)
{
    const TypeInfo& type = job.GetType();
    job._state = JobState::ERROR;
    Console::Error(fmt::format("Error while processing job {} => {}", type.Name(), text));
    // The job had already finished, and the exception came out of its closing reports. Its
    // dependants are free to start, so the error is logged but not raised as a failure.
    if (Base::Contains(_jobFinished, &type)) {
        return;
    }

    std::vector<std::string_view> names;
    for (const TypeInfo* dependant : DependantsOf(type)) {
        names.push_back(dependant->Name());
    }
    if (!names.empty()) {
        Console::Warning(
            fmt::format("These jobs wait for {} and will not start: {}", type.Name(), fmt::join(names, ", ")));
    }
    onJobFailed.Execute(job);
}

TypeList JobSequence::ParentsOf(const TypeInfo& jobType) const
{
    const DependsOn* mark = jobType.FindMark<DependsOn>();
    // AreJobDone could never hold for a parent outside the list, so such parents are dropped.
    // Without InitCampaignConfigJob in the sequence, InitBattleConfigJob waits for
    // InitSoldiersConfigJob alone.
    return mark ? Filter(mark->parentJobs, [this](const TypeInfo* parent) { return Contains(*parent); }) : TypeList();
}

/// Direct or not, the nearest first.
TypeList JobSequence::DependantsOf(const TypeInfo& jobType) const
{
    // The list grows while it is walked: when B waits for A and C for B, {A} becomes {A, B}, then
    // {A, B, C}, and dropping A leaves B and C. A job with two held parents is added once.
    TypeList held = {&jobType};
    for (size_t i = 0; i < held.size(); ++i) {
        for (const TypeInfo* candidate : _initialJobs) {
            if (!Base::Contains(held, candidate) && Base::Contains(ParentsOf(*candidate), held[i])) {
                held.push_back(candidate);
            }
        }
    }
    held.erase(held.begin());
    return held;
}

} // namespace Halberd
