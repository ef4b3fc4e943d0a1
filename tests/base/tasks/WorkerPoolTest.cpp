/*
 * Checks how a worker pool starts threads, queues jobs and ends. Latches hold jobs in place, so
 * the tests know how many threads are busy without relying on timing. The pools live in inner
 * blocks, and leaving the block ends the pool before the results are read.
 */
#include "base/tasks/WorkerPool.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <pthread.h>
#include <set>

namespace Base {
namespace {

std::string ThisThreadName()
{
    // Linux limits a thread name to 15 characters and a terminator, so "pool-a-long-pool-name" is
    // cut to "pool-a-long-poo".
    std::array<char, 16> name = {};
    pthread_getname_np(pthread_self(), name.data(), name.size());
    return name.data();
}

TEST(WorkerPoolTest, TakesAThreadOnlyForAJobThatWouldWaitAndNoMoreThanItsMost)
{
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::set<std::string> names;
    const auto note = [&] {
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
        names.insert(ThisThreadName());
    };
    std::latch bothHeld(2);
    std::latch release(1);
    // Counts the two held jobs and the four queued ones. The latches are declared outside the
    // block so that they outlive the pool whose jobs use them.
    std::latch allDone(6);
    {
        WorkerPool pool("a-long-pool-name", 2);
        for (int held = 0; held < 2; ++held) {
            pool.Add([&] {
                note();
                bothHeld.count_down();
                release.wait();
                allDone.count_down();
            });
        }
        bothHeld.wait();
        // Both threads are held, so these wait their turn rather than take a third.
        for (int queued = 0; queued < 4; ++queued) {
            pool.Add([&] {
                note();
                allDone.count_down();
            });
        }
        release.count_down();
        // Without this wait the end of the pool could drop jobs that are still queued.
        allDone.wait();
    }
    EXPECT_EQ(threads.size(), 2);
    EXPECT_EQ(names, std::set<std::string>{"pool-a-long-poo"});
}

TEST(WorkerPoolTest, ACountOfTheOtherThreadsNeverTakesOneThatAPoolHasJustStarted)
{
    const int before = WorkerPool::CountThreadsOutsidePools();
    EXPECT_GE(before, 1);
    std::latch release(1);
    {
        WorkerPool pool("counted", 8);
        // Each job holds its thread, so each one added starts another, which is counted at once.
        for (int job = 0; job < 8; ++job) {
            pool.Add([&] { release.wait(); });
            // Checked right after the job is added, when its new thread may hardly have begun to
            // run.
            EXPECT_EQ(WorkerPool::CountThreadsOutsidePools(), before) << "after job " << job;
        }
        release.count_down();
    }
    EXPECT_EQ(WorkerPool::CountThreadsOutsidePools(), before);
}

TEST(WorkerPoolTest, EndingWaitsForTheJobsUnderWayAndDropsTheRest)
{
    std::latch started(1);
    std::atomic<bool> isFinished = false;
    std::atomic<bool> hasLaterRun = false;
    {
        WorkerPool pool("ending", 1);
        pool.Add([&] {
            started.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            isFinished = true;
        });
        pool.Add([&] { hasLaterRun = true; });
        // Makes sure the first job is under way, as otherwise it could be dropped too. It holds
        // the single thread while the block ends, so the second job gets no turn.
        started.wait();
    }
    EXPECT_TRUE(isFinished);
    EXPECT_FALSE(hasLaterRun);
}

} // namespace
} // namespace Base
