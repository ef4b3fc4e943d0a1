#pragma once

#include "game/data/effects/AOverTimeEffect.h"

namespace Halberd {

/// Points that take damage before the hit points do, for a while.
class Shield final : public AOverTimeEffect
{
public:
    /// Starts at once.
    Shield(float duration, float baseValue);

    /// When nothing is left the timer stops without raising `ended`: the owner removes a broken shield itself.
    void ApplyDamage(float damage);

    float BaseValue() const { return _baseValue; }
    float CurrentValue() const { return _currentValue; }
    const Ref<Quillon::Timer>& GetTimer() const { return _timer; }

private:
    float _baseValue = 0;
    float _currentValue = 0;
};

} // namespace Halberd
