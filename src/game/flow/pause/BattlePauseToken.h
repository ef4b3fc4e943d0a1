#pragma once

#include "base/object/Handle.h"

namespace Halberd {

class IBattlePause;

/// One pause source of the battle, held for one owner such as a cinematic. However many ways the owner ends, the
/// source goes back once. A source that the service has already dropped, at a give-up or a forced resume, is not given
/// back a second time, so a late release never cancels somebody else's pause.
///
/// An owner whose end hands the battle over to someone else, like an order cinematic that a camera blends back from,
/// lets that one claim the release: the owner then releases only what nobody claimed.
class BattlePauseToken final
{
public:
    /// Nothing when a source is held already.
    void Take(IBattlePause& pause);

    /// Gives the source back, once.
    void Release();

    /// Whoever claims the token will call Release when its own work is done.
    void Claim();

    /// Releases the source unless somebody claimed it.
    void ReleaseUnclaimed();

    bool IsHeld() const;
    bool IsClaimed() const { return IsHeld() && _isClaimed; }

private:
    Handle<IBattlePause> _pause;
    bool _isHeld = false;
    bool _isClaimed = false;
    int _generation = 0;
};

} // namespace Halberd
