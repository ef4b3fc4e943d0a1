/*
 * Counts the points of a shield down, and stops its timer early once they are used up.
 */
#include "game/data/effects/Shield.h"

#include "ai/runtime/world/Timer.h"

namespace Halberd {

Shield::Shield(float duration, float baseValue) : _baseValue(baseValue), _currentValue(baseValue)
{
    CreateTimer("Shield", duration, duration);
    StartTimer();
}

void Shield::ApplyDamage(float damage)
{
    // Not clamped at 0: a hit of 80 on 50 points leaves -30.
    _currentValue -= damage;
    if (_currentValue <= 0 && _timer) {
        _timer->CleanUp();
        if (_timer->IsRunning()) {
            _timer->Stop();
        }
    }
}

} // namespace Halberd
