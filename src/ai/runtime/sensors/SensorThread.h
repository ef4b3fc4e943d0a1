#pragma once

#include "ai/runtime/sensors/ThreadMessage.h"
#include "base/containers/OrderedMap.h"
#include "base/containers/OrderedSet.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Quillon {

class AbstractThreadOperation;
struct SensorExchange;

/// The sensor worker: a thread that sleeps until it is pulsed, and then makes one pass over the waiting requests.
/// Its public methods are for the main thread.
///
/// In lock step the main thread would only wait for each pass, and waking a sleeping thread can take milliseconds on a
/// busy machine. So there the passes are made on the main thread, and the thread is started only by the first pulse
/// outside lock step.
class SensorThread
{
public:
    SensorThread(SensorExchange& exchange, float size);
    ~SensorThread();

    /// The first pass needs no pulse. A worker starts only once, and never after Stop.
    void Start();

    /// Lets the current pass finish, and returns when the thread has ended.
    void Stop();
    bool IsAlive() const { return _isStarted && !_isStopped; }

    /// Lost on a worker that is in a pass. In lock step, while there is no thread, the pass is made before it returns.
    void Pulse();
    void WaitUntilIdle();

private:
    void Initialize();
    void StartThread();
    void Process();
    void RunPass();
    void Dispatch(const ThreadMessage& message);

    SensorExchange& _exchange;
    const float _size;
    std::thread _thread;

    std::mutex _sensorLocker;
    std::condition_variable _stateChanged;
    bool _isStarted = false;
    bool _isStopped = false;
    /// From a pulse to the end of its pass.
    bool _isBusy = false;

    // The worker's alone.
    std::vector<std::unique_ptr<AbstractThreadOperation>> _threadOperations;
    Base::OrderedMap<MessageType, std::vector<AbstractThreadOperation*>> _messageTypeToThreadOperation;
    std::vector<ThreadMessage> _batch;
    Base::OrderedSet<uint64_t> _handledKeys;
};

} // namespace Quillon
