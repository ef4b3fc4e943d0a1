/*
 * Checks the order, progress reports and failure handling of JobSequence with small jobs that
 * depend on one another. The sequence creates the jobs from their types, so they share their state
 * with the test through the global Stage. GateJob holds up its dependants until a test calls
 * OpenGate, which splits a run into a part before the gate and a part after it.
 */
#include "game/startup/JobSequence.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

/// What the jobs of a test have done, and what holds them up.
struct Stage
{
    std::vector<std::string> finished;
    bool isGateOpen = false;
    bool doesGateFail = false;
    int readinessChecks = 0;
};

class NotingJob : public Job
{
    DECLARE_TYPE(NotingJob, Job);

    // Records the name of the job's actual class, so HeirJob is noted under its own name. A job
    // that throws in Run is not noted.
    void FinalizeData() override { Global<Stage>().finished.push_back(GetType().Name()); }
};

class GateJob final : public NotingJob
{
    DECLARE_TYPE(GateJob, NotingJob);

    // The failure is thrown after the wait, so a test can look at the job in progress before it
    // breaks.
    Task<> Run() override
    {
        co_await WaitUntil([] { return Global<Stage>().isGateOpen; });
        if (Global<Stage>().doesGateFail) {
            throw InvalidOperationError("The gate is stuck");
        }
    }
};

class ChildJob : public NotingJob
{
    DECLARE_TYPE(ChildJob, NotingJob);

public:
    // The mark also holds for derived classes that set none: HeirJob waits for GateJob through it.
    static void Describe(TypeBuilder<ChildJob>& type) { type.Mark(DependsOn::Of<GateJob>()); }

private:
    // Counts the times it is asked and agrees from the third on, so the sequence has to keep
    // asking after a refusal.
    bool OnCustomJobCanBeRunnable() override { return ++Global<Stage>().readinessChecks > 2; }
};

class HeirJob final : public ChildJob
{
    DECLARE_TYPE(HeirJob, ChildJob);
};

class GrandchildJob final : public NotingJob
{
    DECLARE_TYPE(GrandchildJob, NotingJob);

public:
    static void Describe(TypeBuilder<GrandchildJob>& type) { type.Mark(DependsOn::Of<ChildJob>()); }
};

/// Its own parent, which no test runs, replaces its base's.
class RebelJob final : public ChildJob
{
    DECLARE_TYPE(RebelJob, ChildJob);

public:
    static void Describe(TypeBuilder<RebelJob>& type) { type.Mark(DependsOn::Of<NotingJob>()); }

private:
    // Replaces the counting check, so a run of this job leaves readinessChecks alone.
    bool OnCustomJobCanBeRunnable() override { return true; }
};

class JobSequenceTest : public Testing::EngineTest
{
protected:
    using Names = std::vector<std::string>;

    void Start(const TypeList& jobs)
    {
        sequence = New<JobSequence>(jobs);
        sequence->onProgressChanged.Bind(
            {sequence.Get(), [this](const JobSequenceProgress& report) { progress.push_back(report.progress); }});
        sequence->onFinished.Bind({sequence.Get(), [this] { ++endCount; }});
        sequence->Run();
        RunFrames(5);
    }

    void OpenGate()
    {
        stage.isGateOpen = true;
        RunFrames(10);
    }

    Stage& stage = Global<Stage>();
    Ref<JobSequence> sequence;
    std::vector<float> progress;
    int endCount = 0;
};

TEST_F(JobSequenceTest, RunsEachJobOnceAfterItsParents)
{
    // GateJob is listed twice but counts once, hence three jobs in the report. RebelJob's parent
    // is not in the list, so nothing holds it up.
    Start(TypesOf<HeirJob, GateJob, RebelJob, GateJob>());
    EXPECT_EQ(stage.finished, Names{"RebelJob"});
    // HeirJob's own check is not consulted while its parent is unfinished.
    EXPECT_EQ(stage.readinessChecks, 0);
    EXPECT_EQ(sequence->ToString(), "In progress : 1 jobs | (1/3)\nGateJob\n");

    OpenGate();
    EXPECT_EQ(stage.finished, (Names{"RebelJob", "GateJob", "HeirJob"}));
    // Six reports for three jobs: 0/3 twice, 1/3 once, 2/3 twice and 3/3 once. A listener must
    // therefore expect the same value again.
    EXPECT_EQ(progress, (std::vector<float>{0, 0, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f, 1}));
    EXPECT_EQ(endCount, 1);
}

TEST_F(JobSequenceTest, NamesTheJobsThatAFailureHoldsUp)
{
    stage.doesGateFail = true;
    std::vector<std::string> failed;
    const auto onFailed =
        Delegate<void(const Job&)>::Unowned([&](const Job& job) { failed.push_back(job.GetType().Name()); });
    Start(TypesOf<GateJob, GrandchildJob, ChildJob, RebelJob>());
    // Binding after Start is early enough, because the gate cannot fail before it opens.
    sequence->onJobFailed.Bind(onFailed);
    OpenGate();

    EXPECT_EQ(console.Take("Error while processing job GateJob => The gate is stuck"), 1);
    // GrandchildJob waits for ChildJob and not for the gate itself, yet the message traces it back
    // to the job that failed.
    EXPECT_EQ(console.Take("wait for GateJob and will not start: ChildJob, GrandchildJob"), 1);
    EXPECT_EQ(stage.finished, Names{"RebelJob"});
    EXPECT_EQ(At(sequence->InProgress(), 0)->State(), JobState::ERROR);
    EXPECT_EQ(failed, Names{"GateJob"});
    EXPECT_EQ(endCount, 0);
}

TEST_F(JobSequenceTest, StopsWhenCleared)
{
    Start(TypesOf<GateJob, ChildJob>());
    // Keeps a reference of its own, so that the job's state can still be read after Clear.
    const Ref<Job> gate = At(sequence->InProgress(), 0);
    sequence->Clear();
    OpenGate();

    EXPECT_EQ(gate->State(), JobState::IDLE);
    EXPECT_EQ(stage.finished, Names{});
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_EQ(endCount, 0);
}

TEST_F(JobSequenceTest, ReportsNothingWithoutJobs)
{
    Start({});
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(endCount, 0);
}

} // namespace
} // namespace Halberd
