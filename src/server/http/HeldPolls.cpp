#include "server/http/HeldPolls.h"

namespace GameServer {
namespace {

/// The polls held in this process that have not been let go, the oldest first, of every listener.
struct PollsToLetGo
{
    std::mutex mutex;
    std::list<HeldPolls::Hold*> holds;
};

PollsToLetGo& ProcessPolls()
{
    static PollsToLetGo polls;
    return polls;
}

} // namespace

HeldPolls::Hold::Hold(HeldPolls& polls) : _polls(polls)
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
        if (!IsLetGo()) {
            process.holds.erase(_place);
        }
    }
    const std::scoped_lock lock(_polls._mutex);
    --_polls._held;
}

const HeldPolls* HeldPolls::LetGoOldest()
{
    PollsToLetGo& process = ProcessPolls();
    // Under the lock, so that the oldest cannot end and go while its wait is stopped.
    const std::scoped_lock lock(process.mutex);
    if (process.holds.empty()) {
        return nullptr;
    }
    Hold& oldest = *process.holds.front();
    process.holds.pop_front();
    oldest._letGo.request_stop();
    return &oldest._polls;
}

} // namespace GameServer
