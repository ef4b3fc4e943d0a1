/*
 * Pairs one PauseBattle with at most one ResumeBattle, and counts the source as held only while
 * the pause still reports the generation noted in Take.
 */
#include "game/flow/pause/BattlePauseToken.h"

#include "game/flow/pause/IBattlePause.h"

namespace Halberd {

void BattlePauseToken::Take(IBattlePause& pause)
{
    if (IsHeld()) {
        return;
    }
    _pause = &pause;
    _generation = pause.Generation();
    _isHeld = true;
    _isClaimed = false;
    pause.PauseBattle(0);
}

void BattlePauseToken::Release()
{
    // Read before the flags are cleared, because IsHeld depends on _isHeld. With the flags cleared
    // before ResumeBattle, a nested Release does nothing.
    const bool wasHeld = IsHeld();
    _isHeld = false;
    _isClaimed = false;
    if (wasHeld) {
        _pause->ResumeBattle();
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
    // A token taken at generation 3 stops being held once the pause reports 4.
    return _isHeld && _pause && _pause->Generation() == _generation;
}

} // namespace Halberd
