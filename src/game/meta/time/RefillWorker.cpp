/*
 * Runs the refill passes on a thread of their own, with snapshots coming in under the mutex and
 * results going out through a queue. One condition variable serves both sides: it wakes the worker
 * for a pulse, and the main thread when a pass has ended.
 */
#include "game/meta/time/RefillWorker.h"

#include <utility>

namespace Halberd {

void RefillWorker::Start()
{
    if (IsAlive() || _isStopped) {
        return;
    }
    // In lock step the worker starts as if pulsed, so that a WaitUntilIdle right after Start waits
    // for a first pass.
    _isBusy = _isLockStep;
    _isPulsed = _isLockStep;
    _thread = std::jthread([this](const std::stop_token& stop) { Process(stop); });
}

void RefillWorker::Stop()
{
    {
        const std::lock_guard lock(_mutex);
        _isStopped = true;
    }
    if (IsAlive()) {
        _thread.request_stop();
        _thread.join();
    }
}

void RefillWorker::Publish(RefillSnapshot& snapshot)
{
    const std::lock_guard lock(_mutex);
    std::swap(_snapshot, snapshot);
}

void RefillWorker::Pulse()
{
    {
        const std::lock_guard lock(_mutex);
        _isPulsed = true;
        _isBusy = true;
    }
    _stateChanged.notify_all();
}

void RefillWorker::WaitUntilIdle()
{
    if (IsAlive()) {
        std::unique_lock lock(_mutex);
        _stateChanged.wait(lock, [this] { return !_isBusy; });
    }
}

void RefillWorker::Process(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        if (_isLockStep) {
            _stateChanged.wait(lock, stop, [this] { return _isPulsed; });
        }
        if (stop.stop_requested()) {
            break;
        }
        _isPulsed = false;
        // Released for the pass, as RunPass takes the same mutex itself and the main thread may
        // publish or pulse meanwhile.
        lock.unlock();
        RunPass();
        lock.lock();
        // A pulse that came during the pass asks for one more, over the snapshot published with it.
        _isBusy = _isPulsed;
        _stateChanged.notify_all();

        if (!_isLockStep) {
            _stateChanged.wait_for(lock, stop, PERIOD, [this] { return _isPulsed; });
        }
    }
    _isBusy = false;
    _stateChanged.notify_all();
}

void RefillWorker::RunPass()
{
    RefillSnapshot snapshot;
    {
        const std::lock_guard lock(_mutex);
        // Copied and not swapped out, so that a pass with nothing newly published still finds the
        // last snapshot.
        snapshot = _snapshot;
    }
    _results.Push(RunRefillPass(snapshot, _endDates));
}

} // namespace Halberd
