/*
 * Drives the sense operations over the requests that wait in the shared queue. Start builds the
 * operations once and indexes them by message type; a pass then takes the whole queue as one
 * batch, drops repeats and hands each remaining message to the operations listed for its type. One
 * mutex and one condition variable carry the busy and stopped flags between the main thread and
 * the worker.
 */
#include "ai/runtime/sensors/SensorThread.h"

#include "ai/runtime/sensors/operations/ActivationThreadOperation.h"
#include "ai/runtime/sensors/operations/AuditionThreadOperation.h"
#include "ai/runtime/sensors/operations/ReachThreadOperations.h"
#include "ai/runtime/sensors/operations/RoomThreadOperation.h"
#include "ai/runtime/sensors/operations/VisualThreadOperation.h"
#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"

namespace Quillon {

namespace {

/// Equal for requests that ask the same.
uint64_t KeyOf(const ThreadMessage& message)
{
    // The type fills the high half, so UPDATE (2) for agent 7 gives 0x200000007. The feedback id
    // plays no part.
    return static_cast<uint64_t>(message.type) << 32 | message.targetId;
}

} // namespace

SensorThread::SensorThread(SensorExchange& exchange, float size) : _exchange(exchange), _size(size) {}

SensorThread::~SensorThread()
{
    // A std::thread that is still joinable when destroyed ends the program.
    Stop();
}

void SensorThread::Start()
{
    if (_isStarted || _isStopped) {
        return;
    }
    // Must run only once, or each operation would be registered twice, and before the thread
    // exists, which reads these containers without a lock.
    Initialize();
    _isStarted = true;
    if (Global<Scheduler>().isLockStep) {
        RunPass();
    } else {
        StartThread();
    }
}

void SensorThread::Stop()
{
    {
        // Set under the lock, so that the worker cannot miss it between testing its wait condition
        // and falling asleep.
        const std::lock_guard lock(_sensorLocker);
        _isStopped = true;
    }
    _stateChanged.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void SensorThread::Pulse()
{
    // Before the start, the first pass takes what waits.
    if (!IsAlive()) {
        return;
    }
    // Tested before the lock-step flag: once there is a thread, all passes stay on it, because the
    // operations' state has no lock.
    if (_thread.joinable()) {
        {
            const std::lock_guard lock(_sensorLocker);
            _isBusy = true;
        }
        _stateChanged.notify_all();
    } else if (Global<Scheduler>().isLockStep) {
        RunPass();
    } else {
        StartThread();
    }
}

void SensorThread::WaitUntilIdle()
{
    // Without a thread, a pass has ended by the time the call that made it returns.
    if (_thread.joinable()) {
        std::unique_lock lock(_sensorLocker);
        _stateChanged.wait(lock, [this] { return !_isBusy; });
    }
}

/// Its first pass needs no pulse.
void SensorThread::StartThread()
{
    // Set before the launch, so that a WaitUntilIdle right after it waits for the first pass. No
    // other thread can read the flag yet.
    _isBusy = true;
    _thread = std::thread(&SensorThread::Process, this);
}

void SensorThread::Initialize()
{
    auto roomOperation = std::make_unique<RoomThreadOperation>(_exchange, _size);
    // Moving the pointer leaves the object where it is, so the operations that keep this reference
    // can go on using it.
    const RoomThreadOperation& rooms = *roomOperation;
    _threadOperations.push_back(std::make_unique<VisualThreadOperation>(_exchange, _size, rooms));
    _threadOperations.push_back(std::move(roomOperation));
    _threadOperations.push_back(std::make_unique<AuditionThreadOperation>(_exchange, _size));
    _threadOperations.push_back(std::make_unique<ActivationThreadOperation>(_exchange, _size));
    _threadOperations.push_back(std::make_unique<PheromoneThreadOperation>(_exchange, _size, rooms));
    _threadOperations.push_back(std::make_unique<SmartObjectThreadOperation>(_exchange, _size));

    for (const auto& operation : _threadOperations) {
        for (const MessageType type : operation->messageTypes) {
            _messageTypeToThreadOperation.GetOrAdd(type).push_back(operation.get());
        }
    }
}

void SensorThread::Process()
{
    std::unique_lock lock(_sensorLocker);
    while (!_isStopped) {
        // The lock is released during the pass, so that Pulse and Stop need not wait for its end.
        lock.unlock();
        RunPass();
        lock.lock();

        _isBusy = false;
        _stateChanged.notify_all();
        _stateChanged.wait(lock, [this] { return _isBusy || _isStopped; });
    }
}

void SensorThread::RunPass()
{
    _handledKeys.Clear();
    _exchange.messagesQueue.TakeAll(_batch);
    for (const bool isSyncBatch : {true, false}) {
        for (const ThreadMessage& message : _batch) {
            // The order of the two tests matters: a message of the other sweep must not enter its
            // key, or its own sweep would drop it as a repeat.
            if (message.IsSync() == isSyncBatch && _handledKeys.Add(KeyOf(message))) {
                Dispatch(message);
            }
        }
    }
}

void SensorThread::Dispatch(const ThreadMessage& message)
{
    if (const auto* operations = _messageTypeToThreadOperation.Find(message.type)) {
        for (AbstractThreadOperation* operation : *operations) {
            operation->Execute(message);
        }
    }
    if (message.type == MessageType::CLEAN_AGENT_DATA) {
        _exchange.ForgetAgent(message.targetId);
    }
}

} // namespace Quillon
