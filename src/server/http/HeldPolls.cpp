#include "server/http/HeldPolls.h"

namespace GameServer {

HeldPolls::Hold::Hold(HeldPolls& polls) : _polls(polls)
{
    const std::scoped_lock lock(_polls._mutex);
    _isHeld = _polls._held < _polls._most;
    _polls._held += _isHeld ? 1 : 0;
}

HeldPolls::Hold::~Hold()
{
    const std::scoped_lock lock(_polls._mutex);
    _polls._held -= _isHeld ? 1 : 0;
}

} // namespace GameServer
