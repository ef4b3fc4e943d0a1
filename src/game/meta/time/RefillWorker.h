#pragma once

#include "base/tasks/ConcurrentQueue.h"
#include "game/meta/time/RefillPass.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Halberd {

/// The thread of the refill clock. Once a second it makes a pass over the latest snapshot that the main thread has
/// published and hands the result back; a pulse asks for one more pass at once. In lock step it passes only when
/// pulsed, so that a seeded run repeats. It owns its end dates: a new worker starts from the server's refill dates
/// again. Its public methods are for the main thread.
class RefillWorker
{
public:
    static constexpr std::chrono::milliseconds PERIOD{1000};

    explicit RefillWorker(bool isLockStep) : _isLockStep(isLockStep) {}
    ~RefillWorker() { Stop(); }

    RefillWorker(const RefillWorker&) = delete;
    RefillWorker& operator=(const RefillWorker&) = delete;

    /// Publish a snapshot first: a worker without one passes over nothing.
    void Start();

    /// Lets the current pass finish, and returns when the thread has ended. A stopped worker does not start again.
    void Stop();
    bool IsAlive() const { return _thread.joinable(); }

    /// The next pass sees this one. The caller gets the one published before, to fill again without allocating.
    void Publish(RefillSnapshot& snapshot);

    /// One pass now, over the snapshot published last, besides those of the clock.
    void Pulse();
    /// Until the passes pulsed so far have ended and handed their results back.
    void WaitUntilIdle();

    /// Every result handed back so far, oldest first.
    std::vector<RefillPassResult> TakeResults() { return _results.TakeAll(); }

private:
    void Process(const std::stop_token& stop);
    void RunPass();

    const bool _isLockStep;
    std::jthread _thread;
    ConcurrentQueue<RefillPassResult> _results;

    std::mutex _mutex;
    std::condition_variable_any _stateChanged;
    RefillSnapshot _snapshot;
    bool _isPulsed = false;
    /// From a pulse to the end of its pass.
    bool _isBusy = false;
    bool _isStopped = false;

    // The worker's alone.
    RefillEndDates _endDates;
};

} // namespace Halberd
