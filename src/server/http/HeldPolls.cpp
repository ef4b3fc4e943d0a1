#include "server/http/HeldPolls.h"

namespace GameServer {
namespace {

/// The polls held in this process that have not been let go, the oldest first, of every listener.
struct PollsToLetGo
{
    /// Taken before the lock of any wait that a `Hold::_wake` wakes, never after it.
    std::mutex mutex;
    std::list<HeldPolls::Hold*> holds;
};

PollsToLetGo& ProcessPolls()
{
    static PollsToLetGo polls;
    return polls;
}

} // namespace

HeldPolls::Hold::Hold(HeldPolls& polls, std::function<void()> wake) : _polls(polls), _wake(std::move(wake))
{
    {
        const std::scoped_lock lock(_polls._mutex);
        _isHeld = _polls._held < _polls._most;
        _polls._held += _isHeld ? 1 : 0;
    }
    if (_isHeld) {
        PollsToLetGo& process = ProcessPolls();
        const std::scoped_lock lock(process.mutex);
        _place = process.holds.insert(process.holds.end(), this);
    }
}

HeldPolls::Hold::~Hold()
{
    if (!_isHeld) {
        return;
    }
    {
        PollsToLetGo& process = ProcessPolls();
        const std::scoped_lock lock(process.mutex);
        if (!_isLetGo) {
            process.holds.erase(_place);
        }
    }
    const std::scoped_lock lock(_polls._mutex);
    --_polls._held;
}

const HeldPolls* HeldPolls::LetGoOldest()
{
    PollsToLetGo& process = ProcessPolls();
    // Under the lock, so that the oldest cannot end and go while it is woken.
    const std::scoped_lock lock(process.mutex);
    if (process.holds.empty()) {
        return nullptr;
    }
    Hold& oldest = *process.holds.front();
    process.holds.pop_front();
    oldest._isLetGo = true;
    oldest._wake();
    return &oldest._polls;
}

} // namespace GameServer
