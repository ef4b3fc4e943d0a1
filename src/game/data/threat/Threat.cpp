/*
 * Keeps one agent's threat as the sum of four parts. Each setter or rolling computation replaces
 * its own part and then rebuilds the total, which signals listeners only if it differs. Old damage
 * and healing leave the total only when their computation is called again.
 */
#include "game/data/threat/Threat.h"

namespace Halberd {

namespace {

/// Sums the amounts from `oldestTime` on, and removes the others.
float RollingSum(OrderedMap<float, float>& timeToAmount, float oldestTime)
{
    float sum = 0;
    for (const float time : timeToAmount.Keys()) {
        // At time 12 with a duration of 5, an amount from 7 still counts and one from 6.9 is
        // dropped for good, even if a later call asks for a longer duration.
        if (time >= oldestTime) {
            sum += timeToAmount.At(time);
        } else {
            timeToAmount.Remove(time);
        }
    }
    return sum;
}

} // namespace

void Threat::SetBaseThreat(float threat)
{
    _baseThreat = threat;
    ComputeThreat();
}

void Threat::SetDistanceThreat(float threat)
{
    _distanceThreat = threat;
    ComputeThreat();
}

void Threat::ComputeDamageThreat(float time, float rollingDuration)
{
    _damageThreat = RollingSum(_timeToDamageThreats, time - rollingDuration);
    ComputeThreat();
}

void Threat::ComputeHealThreat(float time, float rollingDuration)
{
    _healThreat = RollingSum(_timeToHealThreats, time - rollingDuration);
    ComputeThreat();
}

void Threat::Ignore(bool isIgnored)
{
    _ignored = isIgnored;
    threatChanged.Execute(*this);
}

void Threat::Force(bool isForced)
{
    _forced = isForced;
    threatChanged.Execute(*this);
}

void Threat::ComputeThreat()
{
    const float total = _baseThreat + _damageThreat + _healThreat + _distanceThreat;
    // The new total is stored before the signal, so listeners that call Total() already see it.
    if (std::exchange(_threat, total) != total) {
        threatChanged.Execute(*this);
    }
}

} // namespace Halberd
