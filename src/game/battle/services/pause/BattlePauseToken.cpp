/*
 * Holds one pause source of a BattlePauseService. The hold is tied to the generation stored by
 * Take: once the service's generation differs, IsHeld turns false and Release resumes nothing.
 */
#include "game/battle/services/pause/BattlePauseToken.h"

#include "game/battle/services/pause/BattlePauseService.h"

namespace Halberd {

void BattlePauseToken::Take(BattlePauseService& service)
{
    if (IsHeld()) {
        return;
    }
    _service = &service;
    _generation = service.Generation();
    _isHeld = true;
    _isClaimed = false;
    service.PauseBattle(0);
}

void BattlePauseToken::Release()
{
    const bool wasHeld = IsHeld();
    // Cleared before the service is called, so a second Release resumes nothing.
    _isHeld = false;
    _isClaimed = false;
    if (wasHeld) {
        _service->ResumeBattle();
    }
}

void BattlePauseToken::Claim()
{
    if (IsHeld()) {
        _isClaimed = true;
    }
}

void BattlePauseToken::ReleaseUnclaimed()
{
    if (!IsClaimed()) {
        Release();
    }
}

bool BattlePauseToken::IsHeld() const
{
    return _isHeld && _service && _service->Generation() == _generation;
}

} // namespace Halberd
