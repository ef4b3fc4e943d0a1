#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

/// How threatening one agent is to a soldier: a base that the trees set, its recent damage and healing, and its
/// distance. Times are seconds.
class Threat final : public Object
{
    DECLARE_TYPE(Threat, Object);

public:
    explicit Threat(Handle<Quillon::Agent> subject) : agent(subject) {}

    float Total() const { return _threat; }
    float BaseThreat() const { return _baseThreat; }
    void SetBaseThreat(float threat);
    void SetDistanceThreat(float threat);

    /// The amounts count from the next ComputeDamageThreat or ComputeHealThreat on.
    void AddDamageValue(float time, float amount) { _timeToDamageThreats.GetOrAdd(time) += amount; }
    void AddHealValue(float time, float amount) { _timeToHealThreats.GetOrAdd(time) += amount; }

    /// Both forget what is older than the rolling duration.
    void ComputeDamageThreat(float time, float rollingDuration);
    void ComputeHealThreat(float time, float rollingDuration);

    /// An ignored agent is never a target, and a forced one comes first.
    bool Ignored() const { return _ignored; }
    bool Forced() const { return _forced; }
    void Ignore(bool isIgnored);
    void Force(bool isForced);

    const Handle<Quillon::Agent> agent;

    /// For debug displays to use as they like.
    float debugThreat = 0;

    /// Raised when the total changes, and by every Ignore and Force.
    Signal<Threat&> threatChanged;

private:
    void ComputeThreat();

    float _threat = 0;
    float _baseThreat = 0;
    float _damageThreat = 0;
    float _healThreat = 0;
    float _distanceThreat = 0;
    OrderedMap<float, float> _timeToDamageThreats;
    OrderedMap<float, float> _timeToHealThreats;
    bool _ignored = false;
    bool _forced = false;
};

} // namespace Halberd
